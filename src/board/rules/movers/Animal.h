#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Spends the collected paws; true when the animal walks or attacks.
bool checkMoveAnimalNode(Board& board);

}  // namespace plumvale
