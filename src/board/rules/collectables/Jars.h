/*
 * Declares the rule for hits on a batch of jars.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearJarMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
