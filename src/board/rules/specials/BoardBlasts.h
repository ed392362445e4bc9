#pragma once

#include "board/BoardFwd.h"

// Waves that blow up the whole window, but for its loose rainbows and colourings.

namespace plumvale {

/// Adds what two fused rainbows hit to their group.
void explodSuperExplodeElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
/// Blows up the window around a block of two by two cells, in a wave from `centre`, a point of the container.
void explodeAllElements(Board& board, TilePoint topLeft, Vec2 centre, float delay);

}  // namespace plumvale
