/*
 * Entry point for matched dice; `nodes` must hold only DiceNodes.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearDiceMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
