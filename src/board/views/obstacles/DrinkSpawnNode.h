#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A machine that fills drinks.
class DrinkSpawnNode : public ElementNode {
public:
    void runBreakAction();
    void didSpawnDrink();
};

}  // namespace plumvale
