#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// Popcorn of two stages.
class PopcornNode : public ElementNode {
public:
    float onExplode();
};

}  // namespace plumvale
