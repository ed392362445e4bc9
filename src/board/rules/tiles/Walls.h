/*
 * Declares the step that breaks a matching group's walls.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearWallMatchingNodes(Board& board, MatchingGroup& group);

}  // namespace plumvale
