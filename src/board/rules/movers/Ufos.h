#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Every UFO hops to a neighbour if it can; true when one does.
bool checkMoveUfoElements(Board& board);

}  // namespace plumvale
