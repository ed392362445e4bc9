#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Puts locked elements in action and takes a layer off each lock. Threads have a rule of their own.
void clearLockedMatchingNodes(Board& board, const ElementNodes& nodes);
/// The end of that: a lock without a layer is gone, and its element is free to match and fall.
void didBreakLockedAction(Board& board, ElementNode* node);

}  // namespace plumvale
