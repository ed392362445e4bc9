#pragma once

#include "board/views/elements/SkeletonNode.h"

// The kinds that are never worn down, and all leave together.

namespace plumvale {

/// A bud that a hit opens into a flower.
class FlowerNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    float runBreakAction();
};

/// A birdhouse, which lets a bird out for each hit.
class BirdhouseNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;
    float collectAction();
    float explodeAction();
};

}  // namespace plumvale
