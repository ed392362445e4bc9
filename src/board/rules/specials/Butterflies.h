#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Flies all the flights of a butterfly that is in action, and clears it.
void butterflySearchTarget(Board& board, ElementNode* butterfly);

}  // namespace plumvale
