/*
 * Declares the functions that handle hits on poppers and popcorn.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearPopperNode(Board& board, ElementNode* popper);
void clearPopcornNode(Board& board, ElementNode* popcorn);

}  // namespace plumvale
