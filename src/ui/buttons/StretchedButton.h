#pragma once

#include "ui/buttons/ButtonFrames.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class LabelExt;
struct LabelStyle;

/// The base of the buttons that come in any width.
class StretchedButton : public MenuItemSpriteExt {
protected:
    /// The width is in points.
    bool initWithFrames(const ButtonFrames& frames, float width, MenuCallback callback) {
        return initWithScale9Sprite(frames.normal, frames.selected, frames.disabled, width, std::move(callback));
    }
};

/// Gives a button's title the outline and shadow of `style`, in grey while the button is disabled. Null is ignored.
void inkTitle(LabelExt* title, const LabelStyle& style, bool enabled);

}  // namespace plumvale
