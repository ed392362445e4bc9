/*
 * Declares the rule for one hit on a doughnut platter.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearDoughnutPlatterNode(Board& board, ElementNode* platter);

}  // namespace plumvale
