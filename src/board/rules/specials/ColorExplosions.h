#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

// Each adds what the special hits to its group.
void explodRainbowElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodRainbowEffectElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodColoringElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodColoringEffectElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodSuperColoringElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodSuperExplodeElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);

/// Blows up the window around a block of two by two cells, in a wave from `centre`, a point of the container.
void explodeAllElements(Board& board, TilePoint topLeft, Vec2 centre, float delay);

}  // namespace plumvale
