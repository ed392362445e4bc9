/*
 * Declares the matched hit on coloured boxes and its follow-up step.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearColoredBoxMatchingNodes(Board& board, const ElementNodes& nodes);
void clearColoredBoxNode(Board& board, ElementNode* box);

}  // namespace plumvale
