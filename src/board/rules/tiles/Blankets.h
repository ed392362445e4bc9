#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

class BlanketData;

/// Counts one on the blanket that wants that type now, and gives it; null when there is none.
BlanketData* claimBlanket(Board& board, BlanketType type);
/// Flies what has been counted on the blanket to it, from a point of the container.
void runBlanketCollectAction(Board& board, BlanketData* blanket, Vec2 from, ColorValue color);
/// It has arrived; the last one lifts the blanket.
void blanketCollectDone(Board& board, BlanketData* blanket);

}  // namespace plumvale
