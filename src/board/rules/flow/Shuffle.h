#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Deals the plain pieces anew until a move is possible, and ends with one of the board's two shuffle callbacks.
void runShuffleAction(Board& board);
/// The pieces are on their way. This does not hold the board.
bool isShuffling(Board& board);

}  // namespace plumvale
