#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearBoomBoxMatchingNodes(Board& board, const ElementNodes& nodes);
/// Sets off one that has lost its lids; true when there was one.
bool checkExplodingBoomBoxNodes(Board& board);

}  // namespace plumvale
