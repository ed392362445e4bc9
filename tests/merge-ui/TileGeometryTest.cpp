/*
 * Checks the conversion between tiles and points and the search for a free tile around a producer,
 * on pages built by hand without any screen. The free helper turns the search's result into a
 * pair, with (-1, -1) for no tile, so that results can be compared directly.
 */
#include <gtest/gtest.h>

#include "merge-ui/board/MergeTileUtil.h"
#include "merge/MergeConfig.h"
#include "merge/storage/MergeTilePageData.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

class TileGeometryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The expected coordinates are worked out for this size, so it is fixed here.
        MergeConfig::shareInstance()->tileSize = 216;
    }

    /// A page with items on the tiles named "row,col".
    static MergeTilePageData* pageWith(std::initializer_list<std::pair<int, int>> tiles) {
        auto* page = make<MergeTilePageData>();
        for (const auto& [row, col] : tiles) {
            auto* item = MergeItemData::create(1046, 1);
            // The position is set first, since setItemData receives only the item and has no other
            // way to know the tile.
            item->setPos(row, col);
            page->setItemData(item);
        }
        return page;
    }

    static std::pair<int, int> free(const MergeTilePageData* page, int row, int col, bool wholeBoard) {
        const MergeTilePos* tile = MergeTileUtil::checkProductTilePos(page, row, col, wholeBoard);
        return tile ? std::pair{tile->getRow(), tile->getCol()} : std::pair{-1, -1};
    }
};

TEST_F(TileGeometryTest, TilesCountRowsFromTheTop) {
    // A tile's position is its centre, with y growing upwards. Row 0 of 9 lies at (9 - 0.5) * 216
    // = 1836, and column 6 at 6.5 * 216 = 1404.
    EXPECT_EQ(MergeTileUtil::getTilePosition(0, 0), Vec2(108, 1836));
    EXPECT_EQ(MergeTileUtil::getTilePosition(8, 6), Vec2(1404, 108));
    EXPECT_EQ(MergeTileUtil::getTilePageContentSize(), Size(1512, 1944));

    struct Case {
        Vec2 point;
        int row;
        int col;
    };
    // The row is the floor of (1944 - y) / 216: y = 1000 gives 4.37, so row 4. Points outside are
    // not clamped: x = 7 * 216 is column 7, y = 0 is row 9, and x = -1 must round down to column
    // -1, not towards 0.
    for (const Case& c : {Case{{7 * 216, 1000}, 4, 7}, Case{{10, 9 * 216}, 0, 0}, Case{{10, 0}, 9, 0},
                          Case{{-1, 1000}, 4, -1}, Case{{215.9f, 1943}, 0, 0}}) {
        const MergeTilePos* tile = MergeTileUtil::getTilePos(c.point);
        EXPECT_EQ(tile->getRow(), c.row) << c.point.x << "," << c.point.y;
        EXPECT_EQ(tile->getCol(), c.col) << c.point.x << "," << c.point.y;
    }
}

TEST_F(TileGeometryTest, NewItemsGoRingByRingClockwiseFromAbove) {
    EXPECT_EQ(free(pageWith({}), 4, 3, false), std::pair(3, 3));
    // Above the top row lies nothing, and the left neighbour below comes before the left one.
    EXPECT_EQ(free(pageWith({{0, 4}, {1, 4}, {1, 3}}), 0, 3, false), std::pair(1, 2));
    const auto* ringFull = pageWith({{3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 4}, {5, 2}, {5, 3}, {5, 4}});
    // Without the whole board only the eight neighbours are tried. With it the search goes on to
    // the second ring, where (2, 2) lies.
    EXPECT_EQ(free(ringFull, 4, 3, false), std::pair(-1, -1));
    EXPECT_EQ(free(ringFull, 4, 3, true), std::pair(2, 2));
}

TEST_F(TileGeometryTest, TheWholeBoardIsSearchedToItsFarCorner) {
    auto* page = make<MergeTilePageData>();
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            if (row == 8 && col == 6) continue;
            auto* item = MergeItemData::create(1046, 1);
            item->setPos(row, col);
            page->setItemData(item);
        }
    }
    // The only gap is in the corner opposite the start, eight rings away, so a search that stops
    // one ring early finds nothing.
    EXPECT_EQ(free(page, 0, 0, true), std::pair(8, 6));
    EXPECT_EQ(free(page, 0, 0, false), std::pair(-1, -1));
    // A missing page and a start below the last row both give null instead of a tile.
    EXPECT_EQ(MergeTileUtil::checkProductTilePos(nullptr, 0, 0, true), nullptr);
    EXPECT_EQ(MergeTileUtil::checkProductTilePos(page, 9, 0, true), nullptr);
}

}  // namespace
}  // namespace plumvale
