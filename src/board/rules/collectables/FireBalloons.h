/*
 * Declares the rule that colours a batch of hit balloons.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearFireBalloonMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
