#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Swaps two idle neighbours, one of which may be an empty cell, and then decides the move. `first` is the one that
/// the player moved. A free swap stands even without a match, and is not a move.
void exchangeElementNode(Board& board, ElementData* first, ElementData* second, bool freeSwap);

}  // namespace plumvale
