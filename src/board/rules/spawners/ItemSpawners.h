#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Every third charge throws pieces, or bubbles.
void chargeItemSpawn(Board& board, ElementNode* spawner);
void chargeBubbleSpawn(Board& board, ElementNode* spawner);

}  // namespace plumvale
