/*
 * Entry point for hits on bowknots; `nodes` must hold no other kind.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearBowknotMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
