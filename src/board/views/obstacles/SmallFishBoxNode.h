#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

class UISpineAnimation;

/// A bowl that waits for a fish.
class SmallFishBoxNode : public ElementNode {
public:
    float onExplode();
    void runFlyFishInAction();
    Vec2 getFishInPosition() const;
    UISpineAnimation* getSpineAnimation() const;
};

}  // namespace plumvale
