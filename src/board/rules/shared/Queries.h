#pragma once

#include <functional>

#include "board/BoardFwd.h"

namespace plumvale {

/// Idle, and under no overlay or cloud.
bool isFree(const ElementNode* node);
/// A piece without a special; it may be locked.
bool isPlainPiece(const ElementData& data);
/// It has no lock, or one that leaves it in plain sight.
bool isLooseOrChained(const ElementData& data);
/// A piece, a paw, a windmill or a dice: what has a colour to match by.
bool isMatchingKind(ElementType type);

/// The elements of the window that pass the test, row by row; a large one once.
ElementNodes findElements(const Board& board, const std::function<bool(const ElementNode*)>& test);
/// The same for a kind, whatever they are doing.
ElementNodes findElements(const Board& board, ElementType type);

// Free elements of the window.
ElementNodes getNormalElementNodes(const Board& board, bool withLocked);
ElementNodes getLockedNormalElementNodes(const Board& board, const std::vector<LockedType>& locks);
ElementNodes getPawElementNodes(const Board& board);
ElementNodes getEffectElementNodes(const Board& board, bool withExploding);

bool isInWindow(const Board& board, TilePoint cell);
/// The cells beyond this one in that direction, up to the window's edge.
TilePoints cellsBeyond(const Board& board, TilePoint cell, TileDirection direction);
/// The neighbours left, above, right and below: those that are tiles, and the free elements on them.
TilePoints getRoundingTiles(const Board& board, TilePoint cell);
ElementNodes getRoundingElementNode(const Board& board, TilePoint cell);

}  // namespace plumvale
