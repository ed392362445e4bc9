#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Each paw flies to the animal, and is a step for it.
void clearPawMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
