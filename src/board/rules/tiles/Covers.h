#pragma once

#include "board/BoardFwd.h"

// Ice, water and grass, which lie under the elements.

namespace plumvale {

void clearCoverMatchingNodes(Board& board, MatchingGroup& group);

/// Shows and registers the cover that the cell's tile has; null when it has none.
CoverNode* addCoverNode(Board& board, TilePoint cell);
/// Show the grass that the cell's tile has just been given: new, or over old grass.
void createGrassCover(Board& board, TilePoint cell);
void updateGrassCover(Board& board, TilePoint cell);

}  // namespace plumvale
