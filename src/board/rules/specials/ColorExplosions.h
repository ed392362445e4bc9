/*
 * Declares the explosions that work by colour, where the special itself is passed along because it
 * carries the colour to hit, and `carpet` tells whether the hits lay carpet as well.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

// Each adds what the special hits to its group.
void explodRainbowElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodRainbowEffectElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodColoringElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodColoringEffectElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);
void explodSuperColoringElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet);

}  // namespace plumvale
