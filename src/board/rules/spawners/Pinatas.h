/*
 * Lets a group of pinatas take one hit each.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearPinataMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
