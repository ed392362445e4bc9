/*
 * Lets a paint bucket take one hit, last or not.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearPaintNode(Board& board, ElementNode* paint);

}  // namespace plumvale
