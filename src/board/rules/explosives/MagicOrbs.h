#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// A hit on any orb charges all of them.
void clearMagicOrbMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
