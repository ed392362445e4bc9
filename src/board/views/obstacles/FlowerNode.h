#pragma once

#include "board/views/elements/ElementNode.h"

namespace engine {
class Skeleton;
}

namespace plumvale {

/// A bud that opens into a flower.
class FlowerNode : public ElementNode {
public:
    float runBreakAction();
    Skeleton* getSpineAnimation() const;
};

}  // namespace plumvale
