/*
 * Declares the rule for one hit on a bud or flower.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void breakFlowerNode(Board& board, ElementNode* flower);

}  // namespace plumvale
