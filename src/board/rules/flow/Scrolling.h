#pragma once

#include <functional>

#include "board/BoardFwd.h"

namespace plumvale {

/// Moves a tall board on once its window holds nothing that the open goals need; true when it has begun to.
bool scrollToNextSection(Board& board);
/// Moves only the view.
void scrollToRow(Board& board, int row, std::function<void()> done);

}  // namespace plumvale
