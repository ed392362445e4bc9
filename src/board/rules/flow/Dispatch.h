#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Hands everything in the group to the rule of its kind, the kinds in a fixed order.
void clearMatchingGroup(Board& board, MatchingGroup& group);

}  // namespace plumvale
