#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// The watch flies to the moves counter.
void clearWatchNode(Board& board, ElementNode* watch);

}  // namespace plumvale
