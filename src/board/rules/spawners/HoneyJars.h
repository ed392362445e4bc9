/*
 * Lets a honey jar take one hit, last or not.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearHoneyJarNode(Board& board, ElementNode* jar);

}  // namespace plumvale
