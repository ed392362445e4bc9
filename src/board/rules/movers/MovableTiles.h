#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Moves every movable tile that is free to; true when one does.
bool moveMovableTileNode(Board& board);

}  // namespace plumvale
