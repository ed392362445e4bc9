#pragma once

#include "board/BoardFwd.h"
#include "board/views/TileBoardZOrder.h"

// Ice, water and grass, which lie under the elements.

namespace plumvale {

void clearCoverMatchingNodes(Board& board, MatchingGroup& group);

/// Shows and registers the cover that the cell's tile has; null when it has none.
CoverNode* addCoverNode(Board& board, TilePoint cell);
/// The same for a view that the caller has made.
void placeCover(Board& board, CoverNode* cover, TilePoint cell, TileBoardZOrder layer);
/// Show the grass that the cell's tile has just been given: new, or over old grass.
void createGrassCover(Board& board, TilePoint cell);
void updateGrassCover(Board& board, TilePoint cell);

}  // namespace plumvale
