#pragma once

#include "board/BoardFwd.h"

// A drag from a piece to its neighbour swaps the two, and so does a tap on each. A free swap ignores walls.

namespace plumvale {

/// True when the touch has taken a piece.
bool beginTouch(Board& board, TilePoint cell);
void moveTouch(Board& board, TilePoint cell, bool freeSwap);
void endTouch(Board& board, TilePoint cell, bool freeSwap);

void clearSelection(Board& board);
/// The same only if this is the selected or the touched piece.
void deselect(Board& board, const ElementData* piece);

}  // namespace plumvale
