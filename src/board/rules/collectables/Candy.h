/*
 * Declares the rule that clears a batch of hit candies.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearCandyMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
