#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

class MatchingScore;

/// Adds a group's points to the level, multiplied by the combo so far, and shows them.
void createMatchingScoreLabel(Board& board, const MatchingScore& score);
/// Tells the scene of the points, and floats the number up from the cell.
void createScoreLabel(Board& board, TilePoint cell, int points, ColorValue color);

}  // namespace plumvale
