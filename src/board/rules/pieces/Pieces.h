#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

// The rows of the dispatch table for pieces, plain and special.

/// Specials that a blast has reached go off when it arrives.
void queueReachedSpecials(Board& board, MatchingGroup& group);
/// Windmills take the carpet that they stand on with them.
void markCarpetCarriers(Board& board, MatchingGroup& group);
void playMatchSoundEffect(Board& board, MatchingGroup& group);
void showRecoloredPieces(Board& board, MatchingGroup& group);

void createMatchingSpecials(Board& board, const ElementNodes& nodes);
void clearPlainMatchingNodes(Board& board, const ElementNodes& nodes);
void clearButterflyMatchingNodes(Board& board, const ElementNodes& nodes);
void clearRainbowMatchingNodes(Board& board, const ElementNodes& nodes);
void clearColoringMatchingNodes(Board& board, const ElementNodes& nodes);
void clearSuperExplodeMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
