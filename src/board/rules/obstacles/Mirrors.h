/*
 * Entry point for one hit; `mirror` must be a MirrorNode.
 */
#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearMirrorNode(Board& board, ElementNode* mirror);

}  // namespace plumvale
