#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Shows and registers a view for everything that the board's level starts with.
void setUpBoard(Board& board);

}  // namespace plumvale
