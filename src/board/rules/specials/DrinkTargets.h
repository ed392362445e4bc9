#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// What stands between the drinks and their exits; without a drink on the board, the machines that fill them.
TilePoints getButterflyTargetElementsForDrink(const Board& board);

}  // namespace plumvale
