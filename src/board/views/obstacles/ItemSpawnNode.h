#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A machine that throws pieces of its colour.
class ItemSpawnNode : public ElementNode {
public:
    bool runChargeSpawnAction();
    void reset();
};

}  // namespace plumvale
