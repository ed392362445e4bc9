#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// `repairElementNodeAt` for every cell of the window.
void repairAllElementNodes(Board& board);
/// Moves the falling and the entering pieces on. Those that arrive fall further, or land and may match.
void updateFalling(Board& board, float seconds);

}  // namespace plumvale
