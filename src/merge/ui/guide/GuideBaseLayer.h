#pragma once

#include "core/Prelude.h"
#include "engine/scene/Layer.h"

namespace plumvale {

class MenuItemSpriteExt;

/// The overlay on which a merge tutorial draws: a shadow with holes, a hand, an arrow and a text bubble. Its hand and
/// bubble are drawn at its scale, to match a host that shows its content scaled.
///
/// Hosts lift a button above the shadow with `addMenuItem`; a dialog may do without the shadow.
class GuideBaseLayer : public Layer {
public:
    explicit GuideBaseLayer(float scale) : scale_(scale) {}

    /// Into the overlay's menu; a null button is ignored.
    virtual void addMenuItem(MenuItemSpriteExt* item);
    /// Without it the screen is never darkened.
    virtual void setShowShadowLayer(bool show);

protected:
    float scale_;
};

}  // namespace plumvale
