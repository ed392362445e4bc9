#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearPopperNode(Board& board, ElementNode* popper);
void clearPopcornMatchingNodes(Board& board, const ElementNodes& nodes);

}  // namespace plumvale
