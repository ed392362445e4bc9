#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A birdhouse, which lets birds out.
class BirdhouseNode : public ElementNode {
public:
    float collectAction();
    float explodeAction();
};

}  // namespace plumvale
