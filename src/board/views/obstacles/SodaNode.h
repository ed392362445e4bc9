#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A tray of bottles, each knocked off by its own colour.
class SodaNode : public ElementNode {
public:
    ColorValue getCurrentSodaColor() const;
    Sprite* getCurrentSodaSprite() const;
    float runBreakAction();
};

}  // namespace plumvale
