/*
 * Lets a bucket take one hit, and flood when empty.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearBucketNode(Board& board, ElementNode* bucket);

}  // namespace plumvale
