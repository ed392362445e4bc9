#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A hedge figure of two by two cells.
class PlantSculptureNode : public ElementNode {
public:
    float onExplode();
};

}  // namespace plumvale
