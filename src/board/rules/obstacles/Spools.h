#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Puts a piece in action and cuts the thread that ties it to its spool.
void breakSpoolLocked(Board& board, ElementNode* piece);

}  // namespace plumvale
