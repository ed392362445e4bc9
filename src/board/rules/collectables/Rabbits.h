#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearRabbitNode(Board& board, ElementNode* rabbit);

/// Rabbits that this move has left alone creep back into their hats.
void checkAutoRecoverElement(Board& board);
/// Rabbits forget this move.
void clearMatched(Board& board);

}  // namespace plumvale
