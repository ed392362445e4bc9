/*
 * Declares one free function that works on the board and an element node.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearPlantSculptureNode(Board& board, ElementNode* sculpture);

}  // namespace plumvale
