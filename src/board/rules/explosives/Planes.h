#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Flies a piece that the plane's record has counted into the plane, and holds the board until it is there.
void runPlaneCollectAction(Board& board, ColorValue color, TilePoint from, ElementNode* plane);
/// It has arrived; the last one makes the plane ready.
void planeCollectDone(Board& board, ElementNode* plane);
/// Launches all that are ready; true when there was one.
bool explodePlaneNodes(Board& board);

}  // namespace plumvale
