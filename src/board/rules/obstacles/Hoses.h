/*
 * Entry point for one hit; `hose` must be a HoseNode.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearHoseNode(Board& board, ElementNode* hose);

}  // namespace plumvale
