#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearCrackerBoxMatchingNodes(Board& board, const ElementNodes& nodes);

/// Opens and closes the boxes after a move; true when one did.
bool switchCrackerBoxStatus(Board& board);
void clearCrackerBoxNewCreation(Board& board);

}  // namespace plumvale
