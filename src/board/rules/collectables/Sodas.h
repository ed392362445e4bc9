/*
 * Declares the rule for one hit on a soda tray.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearSodaNode(Board& board, ElementNode* soda);

}  // namespace plumvale
