/*
 * Declares the rule for hits on a batch of peach platters.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearPeachPlatterMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
