/*
 * Declares the step that a hit on a vacuum runs.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void breakVacuumNode(Board& board, ElementNode* vacuum);

}  // namespace plumvale
