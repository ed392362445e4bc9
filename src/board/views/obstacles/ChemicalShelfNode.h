#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A shelf of two by two cells that collects beakers.
class ChemicalShelfNode : public ElementNode {
public:
    void collect();
    void didCollect();
    void runWaitingExplode();
    void runSuperExplode();
};

}  // namespace plumvale
