#pragma once

#include "board/BoardRegistry.h"

// The ribbons of bowknots and the threads of spools.

namespace plumvale {

bool holdsLinkTo(const ElementNode* holder, TilePoint cell);
/// The eight cells that a link can reach, row by row.
TilePoints linkableCells(TilePoint cell);
/// Unties two cells in the level, and gives their line for the caller to remove; null when `holder` has none.
Node* cutLine(Board& board, LineMap& lines, TilePoint holder, TilePoint other);

}  // namespace plumvale
