#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Puts coconuts, cherries and grape jam in action and takes a stage off each.
void clearBarrierMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
