#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"
#include "level/grid/TilePoint.h"

namespace plumvale {
class ItemLayer;
}

namespace player {

// A player at the match board. The scene that holds the board must forward touches to it.

/// In world space.
engine::Vec2 positionOf(const plumvale::ItemLayer& board, plumvale::TilePoint cell);
void tapCell(const plumvale::ItemLayer& board, plumvale::TilePoint cell);
/// Drags one piece onto another, and returns while they are still sliding.
void swapCells(const plumvale::ItemLayer& board, plumvale::TilePoint from, plumvale::TilePoint to);

/// Steps until the board has been at rest for a second, in which water flows and breaking covers fade. False when it
/// does not come to rest in that many seconds. It also ends, with true, when the board leaves the stage.
[[nodiscard]] bool settle(plumvale::ItemLayer& board, double seconds = 120);

/// One line for each row: each cell's element as level files write it, joined by commas.
std::string boardText(const plumvale::ItemLayer& board);

}  // namespace player
