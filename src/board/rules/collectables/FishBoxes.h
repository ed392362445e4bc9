/*
 * Declares the rules for hits on big and small fish boxes.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearBigFishBoxNode(Board& board, ElementNode* box);
void clearSmallFishBoxMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
