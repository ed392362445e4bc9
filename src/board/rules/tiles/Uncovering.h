#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// A blanket, a tarp or a coffer has left these cells: what stood under it matches and falls again.
void checkCoveredElements(Board& board, const TilePoints& cells);
/// A rabbit or a cracker box that has just come into play sits out the end of this move.
void markNewCreation(ElementNode* node);

}  // namespace plumvale
