#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Flies a windmill that is in action to a target, and clears it.
void explodeWindmillNode(Board& board, ElementNode* windmill);

}  // namespace plumvale
