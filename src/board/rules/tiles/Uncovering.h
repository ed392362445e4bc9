#pragma once

#include "board/BoardFwd.h"

namespace engine {
class Node;
}

namespace plumvale {

/// Fades out an overlay that has left the level and the registry, and then frees its cells.
void fadeOverlay(Board& board, Node* overlay, const TilePoints& cells, float seconds);
/// A blanket, a tarp or a coffer has left these cells: what stood under it matches and falls again.
void checkCoveredElements(Board& board, const TilePoints& cells);
/// Only tells the cell's element.
void uncover(Board& board, TilePoint cell);
/// A rabbit or a cracker box that has just come into play sits out the end of this move.
void markNewCreation(ElementNode* node);

}  // namespace plumvale
