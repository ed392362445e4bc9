#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// The hammer hits the topmost thing on the cell, and the sledgehammer its row and column. False, and nothing is spent,
/// for any other booster or when there is nothing to hit.
bool useBoosterAt(Board& board, TilePoint cell, BoosterType booster);

}  // namespace plumvale
