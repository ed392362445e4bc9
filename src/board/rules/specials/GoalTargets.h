#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// The cells where a butterfly of that colour does most for one goal.
TilePoints getButterflyTargetElementsForGoal(const Board& board, GoalType goal, bool spreadCarpet, ColorValue color);

}  // namespace plumvale
