/*
 * Entry point for one hit; `crate` must be a CrateNode.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearCrateNode(Board& board, ElementNode* crate);

}  // namespace plumvale
