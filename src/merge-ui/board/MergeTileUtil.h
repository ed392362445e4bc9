#pragma once

#include "core/Prelude.h"
#include "engine/base/Geometry.h"
#include "merge/items/MergeTilePos.h"

namespace plumvale {

class MergeTilePageData;

/// Where the tiles of the merge board lie, in the page's own space: from its lower left corner, with row 0 at the top.
/// The tile size is read afresh on every call.
class MergeTileUtil {
public:
    static float getTileSize();
    /// The centre of the tile.
    static Vec2 getTilePosition(int row, int col);
    /// The tile under the point, whether or not it is on the board.
    static MergeTilePos* getTilePos(Vec2 point);
    static float getTilePageWidth();
    static float getTilePageHeight();
    static Size getTilePageContentSize();
    /// The board's frame, which stands around the tiles.
    static Size getFrameSize();

    /// The nearest empty tile around (row, col), ring by ring and clockwise from the one above; null when there is
    /// none. Without `wholeBoard` only the eight neighbours are looked at.
    static MergeTilePos* checkProductTilePos(const MergeTilePageData* page, int row, int col, bool wholeBoard);
};

}  // namespace plumvale
