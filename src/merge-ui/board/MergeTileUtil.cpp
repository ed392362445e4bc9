/*
 * Converts between tiles and points of the board and finds free tiles for new items. Points count
 * y upwards while rows count downwards, so both conversions flip that axis. The free tile search
 * walks square rings outwards from a start tile and stops at the first empty one.
 */
#include "merge-ui/board/MergeTileUtil.h"

#include <algorithm>
#include <cmath>

#include "merge/MergeConfig.h"
#include "merge/storage/MergeTilePageData.h"

namespace plumvale {
namespace {

bool isFree(const MergeTilePageData* page, int row, int col) {
    // The range test comes first, so isTileEmpty is asked about active tiles alone.
    return MergeTilePageData::isTileActive(row, col) && page->isTileEmpty(row, col);
}

/// The tiles at distance `ring`, clockwise from the one right of the top left corner, ending on that corner.
MergeTilePos* searchRing(const MergeTilePageData* page, int row, int col, int ring) {
    struct Side {
        int rowStep;
        int colStep;
    };
    constexpr Side kSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    int r = row - ring;
    int c = col - ring;
    for (const Side side : kSides) {
        // Steps before it tests, so the start corner comes last. Four sides of 2 * ring steps make
        // 8 tiles for ring 1 and 16 for ring 2.
        for (int step = 0; step < 2 * ring; ++step) {
            r += side.rowStep;
            c += side.colStep;
            if (isFree(page, r, c)) return MergeTilePos::create(r, c);
        }
    }
    return nullptr;
}

}  // namespace

float MergeTileUtil::getTileSize() {
    return MergeConfig::shareInstance()->tileSize;
}

Vec2 MergeTileUtil::getTilePosition(int row, int col) {
    const float size = getTileSize();
    // With a tile size of 100 and 9 rows, tile (0, 0) is centred on (50, 850).
    return {size * col + size * 0.5f, size * (kMergeMaxTileHeight - row) - size * 0.5f};
}

MergeTilePos* MergeTileUtil::getTilePos(Vec2 point) {
    const float size = getTileSize();
    // Floor keeps points outside the board outside: x = -10 with size 100 gives column -1, where a
    // plain cast would give column 0.
    const auto row = static_cast<int>(std::floor((size * kMergeMaxTileHeight - point.y) / size));
    const auto col = static_cast<int>(std::floor(point.x / size));
    return MergeTilePos::create(row, col);
}

float MergeTileUtil::getTilePageWidth() {
    return getTileSize() * kMergeMaxTileWidth;
}

float MergeTileUtil::getTilePageHeight() {
    return getTileSize() * kMergeMaxTileHeight;
}

Size MergeTileUtil::getTilePageContentSize() {
    return {getTilePageWidth(), getTilePageHeight()};
}

Size MergeTileUtil::getFrameSize() {
    const float border = MergeConfig::shareInstance()->boardBorder;
    return getTilePageContentSize() + Size(2 * border, 2 * border);
}

MergeTilePos* MergeTileUtil::checkProductTilePos(const MergeTilePageData* page, int row, int col, bool wholeBoard) {
    if (!page || !MergeTilePageData::isTileActive(row, col)) return nullptr;
    // The distance to the farthest edge. On 9 rows and 7 columns, tile (2, 1) gives max(6, 2, 5,
    // 1) = 6 rings.
    const int lastRing =
        wholeBoard ? std::max({kMergeMaxTileHeight - 1 - row, row, kMergeMaxTileWidth - 1 - col, col}) : 1;
    for (int ring = 1; ring <= lastRing; ++ring) {
        if (auto* tile = searchRing(page, row, col, ring)) return tile;
    }
    return nullptr;
}

}  // namespace plumvale
