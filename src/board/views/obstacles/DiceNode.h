#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A dice with a colour and pips.
class DiceNode : public ElementNode {
public:
    int getCount() const;
    float explodeAction(ColorValue color);
};

}  // namespace plumvale
