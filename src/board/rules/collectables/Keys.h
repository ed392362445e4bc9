/*
 * Declares the rule for one hit on a key.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearKeyNode(Board& board, ElementNode* key);

}  // namespace plumvale
