#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// One pass of the end-of-move pipeline; nothing while the board is busy. Only the board's update calls it: a rule
/// asks with `Board::checkDidRepairElementNodes`.
void runEndOfMove(Board& board);

/// Resolves the matches that stand ready in the window, and lets full drink spawners throw. True when it did either.
bool checkAllElementNodes(Board& board);

}  // namespace plumvale
