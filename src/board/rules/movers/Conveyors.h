#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Shifts every belt that is free to move; true when something is carried.
bool moveConveyorNode(Board& board);

}  // namespace plumvale
