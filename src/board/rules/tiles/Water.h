#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Floods a cell that has no cover and takes water; false for any other. The water flows in that way, or for `None`
/// wells up.
bool floodTile(Board& board, TilePoint cell, DirectionType direction);

/// Water spreads by one cell; true when it did.
bool checkInfectWater(Board& board);
void checkClearNewWaterCreation(Board& board);

}  // namespace plumvale
