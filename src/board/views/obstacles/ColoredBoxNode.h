#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A box that only its own colour breaks.
class ColoredBoxNode : public ElementNode {
public:
    float onExplode();
};

}  // namespace plumvale
