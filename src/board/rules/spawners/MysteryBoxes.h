#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Unlike most, this is called as soon as the box is in action, and waits for the actioning delay itself.
void clearMysteryBoxNode(Board& board, ElementNode* box);

}  // namespace plumvale
