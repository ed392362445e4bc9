#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A vacuum, which one hit charges and the next fires.
class VacuumNode : public ElementNode {
public:
    int getChargeIndex() const;
    void runChargeAction();
    void runExplodeAction();
};

}  // namespace plumvale
