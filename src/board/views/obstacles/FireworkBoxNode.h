#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A box of rockets.
class FireworkBoxNode : public ElementNode {
public:
    float onExplode();
};

}  // namespace plumvale
