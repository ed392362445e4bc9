#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// The animal that walks its path for paws.
class AnimalNode : public ElementNode {
public:
    /// Stands facing that way.
    void runIdleAction(TileDirection direction);
};

}  // namespace plumvale
