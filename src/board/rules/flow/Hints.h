#pragma once

#include "board/BoardFwd.h"

// While the board is idle, it points out one of the level's possible moves after another.

namespace plumvale {

/// Only if the player wants hints.
void enableHint(Board& board);
void disableHint(Board& board);
/// Takes a shown hint away, and starts the wait for the next anew.
void stopHint(Board& board);
void updateHint(Board& board, float seconds);

}  // namespace plumvale
