#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearBirdhouseMatchingNodes(Board& board, const ElementNodes& nodes);
/// A birdhouse leaves the board once no bird is wanted.
void explodeBirdhouseNode(Board& board, ElementNode* birdhouse);

}  // namespace plumvale
