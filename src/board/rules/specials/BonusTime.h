#pragma once

#include "board/BoardFwd.h"

// Specials that the player is given, and what they pay.

namespace plumvale {

void bonusEffectAtElementNode(Board& board, TilePoint cell, EffectType effect, float delay);
void createWinStreakEffectElement(Board& board, TilePoint cell, EffectType effect, float delay);
void createNewEffectAtElementNode(Board& board, TilePoint cell);
void clearEffectElementNodes(Board& board);

/// Pays the coins for a special that goes off; nothing outside the bonus time.
void didExplodeBonusEffect(Board& board, EffectType effect, TilePoint cell, float delay);
/// Sets off the specials of the board's queue, one at a time.
void updateDelayedExplosions(Board& board, float seconds);

}  // namespace plumvale
