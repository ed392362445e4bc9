#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A chick in armour, which only blasts reach.
class ChickKnightNode : public ElementNode {
public:
    float onExplode();
};

}  // namespace plumvale
