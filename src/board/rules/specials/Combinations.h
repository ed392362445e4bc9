#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// Resolves two swapped pieces, which stand on their new cells, if they combine; true then.
bool checkExchangeEffectElement(Board& board, ElementNode* first, ElementNode* second);

}  // namespace plumvale
