#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearTopCoverMatchingNodes(Board& board, MatchingGroup& group);
/// Claims a cloud, takes a layer off it after the delay, and holds the board until that has been shown.
void breakTopCoverAction(Board& board, CoverNode* cloud, float delay);

}  // namespace plumvale
