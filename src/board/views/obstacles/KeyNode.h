#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A key of two stages.
class KeyNode : public ElementNode {
public:
    float onExplode();
};

}  // namespace plumvale
