#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// Jam, which spreads between moves.
class GrapeJamNode : public ElementNode {
public:
    /// Jam that grows onto its cell during play.
    static GrapeJamNode* createNewGrapeJamNode(ElementData* data);
};

}  // namespace plumvale
