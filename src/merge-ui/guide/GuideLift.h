#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class GuideBaseLayer;
class MenuItemSpriteExt;

/// A button or card that a host has lifted into a tutorial's overlay, with the place it came from. The host puts it
/// back before it lets the overlay go, which would take the element with it.
class GuideLift {
public:
    /// Into the overlay's menu, on the same spot of the screen and as large as it was there.
    void lift(MenuItemSpriteExt* button, GuideBaseLayer* overlay);
    /// A card that is no button: a child of the overlay, on the same spot and as large as it was there.
    void lift(Node* card, GuideBaseLayer* overlay, int zOrder);
    /// Into its own parent, on the spot where it stands and at the scale it had there; false when nothing is lifted.
    bool putBack();
    bool isLifted() const { return element_ != nullptr; }

private:
    void remember(Node* element);

    Retained<Node> element_;
    Retained<Node> home_;
    int zOrder_ = 0;
    float scale_ = 1;
    float originalScale_ = 1;
};

}  // namespace plumvale
