#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A box of two by two cells, which blows the board up once it has lost its lids.
class BoomBoxNode : public ElementNode {
public:
    bool checkDidBreakAllLids() const;
    float runBreakAction();
    void runSuperExplode();
};

}  // namespace plumvale
