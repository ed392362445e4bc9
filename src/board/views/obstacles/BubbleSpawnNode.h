#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A machine that blows bubbles.
class BubbleSpawnNode : public ElementNode {
public:
    bool runChargeSpawnAction();
};

}  // namespace plumvale
