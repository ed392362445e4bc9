#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Pieces in a bubble take another colour; true when one did.
bool checkChangeBubbleColor(Board& board);
void checkClearNewBubbleCreation(Board& board);

}  // namespace plumvale
