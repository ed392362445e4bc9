/*
 * Declares the step that breaks a matching group's claimed tarp ropes.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearTarpRopeMatchingNodes(Board& board, MatchingGroup& group);

}  // namespace plumvale
