/*
 * Entry point for one hit; `knight` must be a ChickKnightNode.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearChickKnightNode(Board& board, ElementNode* knight);

}  // namespace plumvale
