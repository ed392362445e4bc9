/*
 * Declares the step that a hit on a firework box runs.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearFireworkBoxNode(Board& board, ElementNode* box);

}  // namespace plumvale
