#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class GuideBaseLayer;
class MenuItemSpriteExt;

/// A button that a host has lifted into a tutorial's overlay, with the place it came from. The host puts it back
/// before it lets the overlay go, which would take the button with it.
class GuideLift {
public:
    /// Into the overlay, on the same spot of the screen.
    void lift(MenuItemSpriteExt* button, GuideBaseLayer* overlay);
    /// Onto its own parent, on the spot where it stands; false when nothing is lifted.
    bool putBack();
    bool isLifted() const { return button_ != nullptr; }

private:
    Retained<MenuItemSpriteExt> button_;
    Retained<Node> home_;
    int zOrder_ = 0;
};

}  // namespace plumvale
