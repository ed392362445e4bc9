#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// The cells that serve the level's goals best, for one flight of a butterfly, a windmill or a firework.
TilePoints getButterflyTargetElements(Board& board, bool spreadCarpet, ColorValue color);

}  // namespace plumvale
