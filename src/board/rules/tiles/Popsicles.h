#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// The ice of that cell is gone, which may free the popsicle under it.
void checkFreedPopsicle(Board& board, TilePoint cell);
void clearPopsicleMatchingNodes(Board& board, MatchingGroup& group);

}  // namespace plumvale
