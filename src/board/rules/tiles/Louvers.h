#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearLouversMatchingNodes(Board& board, MatchingGroup& group);
/// Claims louvers, rolls them back after the delay, and holds the board until that has been shown.
void breakLouvers(Board& board, LouversNode* louvers, float delay);

}  // namespace plumvale
