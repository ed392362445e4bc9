#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearFirecrackerMatchingNodes(Board& board, const ElementNodes& nodes);
/// Launches all that are lit; true when there was one.
bool checkExplodingFirecrackerNodes(Board& board);

}  // namespace plumvale
