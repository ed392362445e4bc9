#pragma once

#include <optional>

#include "board/ItemLayer.h"
#include "board/views/elements/ElementNode.h"
#include "liveops/common/TakeRandom.h"

namespace plumvale {

// Where a free special can land. A piece that has been given one is no longer plain, so none is drawn twice.

inline ElementNodes plainPiecesInChains(const ItemLayer& board) {
    return board.getLockedNormalElementNodes({LockedType::Chain, LockedType::CrossChain});
}

/// A loose piece if there is one; failing that, and if allowed, one in chains.
inline std::optional<TilePoint> drawPlainPiece(const ItemLayer& board, bool alsoInChains) {
    ElementNodes pieces = board.getNormalElementNodes(false);
    if (pieces.empty() && alsoInChains) pieces = plainPiecesInChains(board);
    if (pieces.empty()) return std::nullopt;
    return takeRandom(pieces)->getTilePoint();
}

}  // namespace plumvale
