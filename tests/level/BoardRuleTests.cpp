/*
 * Checks the rules of a board without playing it: directions under gravity, large elements, walls,
 * refilling, spreading covers and the collecting of planes and blankets. The tests build a small
 * Level from rows of cell codes, with an optional JSON text for walls, portals, cell settings and
 * overlays, and then question or change it directly. Expected results are written as compact
 * strings or tables, so a failure shows which cell or case differs.
 */
#include <gtest/gtest.h>

#include "level/elements/CountingElements.h"
#include "level/overlays/BlanketData.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileWall.h"
#include "support/FakeJava.h"
#include "support/Levels.h"

namespace plumvale {
namespace {

using enum TileDirection;

// Rows are gravities and columns are direction bits. The first four bits are the straight
// directions and the last four the diagonals; a turn never mixes the two groups. Gravity 2 is a
// half turn, so 1 becomes 4 and 4 becomes 1, while row 3 undoes row 1.
TEST(BoardRules, GravityTurnsDirectionsClockwise) {
    constexpr int kTurned[4][8] = {{1, 2, 4, 8, 16, 32, 64, 128},
                                   {8, 1, 2, 4, 32, 128, 16, 64},
                                   {4, 8, 1, 2, 128, 64, 32, 16},
                                   {2, 4, 8, 1, 64, 16, 128, 32}};
    for (int gravity = 0; gravity < 4; ++gravity) {
        for (int bit = 0; bit < 8; ++bit) {
            EXPECT_EQ(toInt(TileUtils::transformTileDirection(GravityType{gravity}, TileDirection{1 << bit})),
                      kTurned[gravity][bit]);
        }
    }
    EXPECT_EQ(TileUtils::transformGravityType(GravityType::Left, Up), GravityType::Right);
    // A diagonal has no gravity of its own, so the answer is None. In the same way, neighbor gives
    // back the point itself for a combined direction or for no gravity.
    EXPECT_EQ(TileUtils::transformGravityType(GravityType::Down, UpLeft), GravityType::None);
    EXPECT_EQ(TilePoint(5, 5).neighbor(Up | Left), TilePoint(5, 5));
    EXPECT_EQ(TilePoint(5, 5).neighbor(GravityType::None, Up), TilePoint(5, 5));
}

TEST(BoardRules, ALargeElementIsFoundMovedAndRemovedAsOne) {
    Level* level = levelFromRows({"14 ? 1", "? ? 2"});
    ElementData* platter = level->getElementDataAt(1, 1);
    level->exchangeElementData(level->getElementDataAt(0, 2), level->getElementDataAt(1, 2));
    // The platter covers two rows and two columns. The single removal empties just cell (1, 1),
    // while removeElementDataAt, given another of its cells, clears the rest.
    level->removeElementDataSingle(1, 1);
    EXPECT_EQ(boardColors(*level), "x x 2 / x # 1");
    level->removeElementDataAt(0, 1);
    EXPECT_EQ(boardColors(*level), "# # 2 / # # 1");
    EXPECT_EQ(platter->getElementType(), ElementType::PeachPlatter);
}

TEST(BoardRules, AWallStopsASwapUntilItIsCut) {
    const Level* level = levelFromRows({"1 2 3"}, R"({"b": {"0,1": "21"}})");
    EXPECT_FALSE(level->checkExchangeable(0, 1, 0, 0));
    EXPECT_FALSE(level->checkExchangeable(0, 0, 0, 2));
    // The wall is stored under cell (0, 1) but is also found as the right side of (0, 0). One
    // reduction is enough to open it.
    level->getTileWall(Right, 0, 0)->reduceWallValue();
    EXPECT_TRUE(level->checkExchangeable(0, 1, 0, 0));
}

TEST(BoardRules, AnEmptyCellIsFedFromAboveOrElseFromTheCorners) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* extra;
        TileDirection feeds;
    };
    // The cell asked about is (1, 1) in each case. A feed from above wins over the corners, and
    // the corners count only when nothing can come from above. The ribbon joins (0, 1) to (1, 0),
    // so it crosses the way from (0, 0) and leaves UpRight. The portal counts as Up although the
    // cell above is a hole.
    const Case cases[] = {
        {"a piece above", {"1 2 3", "4 . 5"}, "{}", Up},
        {"an empty entrance above", {"1 . 3", "4 . 5"}, "{}", Up},
        {"not empty", {"1 2 3", "4 6 5"}, "{}", None},
        {"a crate above", {"1 111 3", "4 . 5"}, "{}", UpLeft | UpRight},
        {"an empty cell that nothing feeds", {"1 . 111", "4 . 5"}, R"({"c": ["1,3,3", "3,3,3"]})", UpLeft},
        {"a drink on its exit", {"111 01 111", "4 . 5"}, R"({"c": ["3,2,3", "3,3,3"]})", None},
        {"a roof of one wall", {"1 2 3", "4 . 5"}, R"({"b": {"1,1": "1100"}})", UpLeft | UpRight},
        {"a longer roof", {"1 2 3", "4 . 5"}, R"({"b": {"1,1": "1100", "1,0": "1100"}})", UpRight},
        {"a wall down one side", {"1 111 3", "4 . 5"}, R"({"b": {"0,2": "11", "1,2": "11"}})", UpLeft},
        {"a ribbon across the corner", {"1 19 3", "19 . 5"}, R"({"k": {"0,1": {"2": "1,0"}}})", UpRight},
        {"a neighbour that flows in", {"1 2 3", "4 . 5"}, R"({"c": ["3,3,3", "3|||3,3,3"]})", Up | Left},
        {"gravity to the left", {"# # #", "4 . 5"}, R"({"c": ["0", "3|||1,3|||1,3|||1"]})", Right},
        {"a portal", {"# # 3", "4 . 5"}, R"({"c": ["0,0,3|||2", "3,3,3"], "m": ["0,2|1,1"]})", Up},
    };
    for (const Case& c : cases) EXPECT_EQ(levelFromRows(c.rows, c.extra)->getRepairDirection(1, 1), c.feeds) << c.name;
}

TEST(BoardRules, GravityThatRunsInACircleIsReportedOnceInAPlay) {
    FakeJava java;
    // The portal leads from (1, 0) back to (0, 0), and (0, 0) falls into (1, 0), so a search for a
    // feeder would never end by itself.
    Level* level = levelFromRows({".", "."}, R"({"c": ["3", "3"], "m": ["1,0|0,0"]})");
    const auto reports = [&] { return java.calls.size(); };
    EXPECT_EQ(level->getRepairDirection(0, 0), None);
    const std::size_t once = reports();
    EXPECT_GT(once, 0u);
    EXPECT_EQ(level->getRepairDirection(1, 0), None);
    EXPECT_EQ(reports(), once);
    // The reset starts a new play, so the same circle may be reported again.
    level->reset();
    level->getRepairDirection(1, 0);
    EXPECT_GT(reports(), once);
}

TEST(BoardRules, CoversSpreadOnlyWhereNothingStopsThem) {
    const Level* level =
        levelFromRows({"1 111 38 16 131000 2 3 4 5"},
                      R"({"c": ["3,3,3,3,3,3|1_1,3||11_1,3,3"], "g": {"0,7": "5_1_1_1"}, "i": [["0,8", "1,8"]]})");
    // One letter for each column: column 3 refuses all three covers, and column 1, a crate,
    // refuses only water.
    std::string water, grass, carpet;
    for (int col = 0; col < 9; ++col) {
        water += level->checkTileCanSpreadWater(0, col) ? 'y' : '-';
        grass += level->checkTileCanSpreadGrass(0, col) ? 'y' : '-';
        carpet += level->getTileDataAt(0, col)->isSpreadCarpetEnabled() ? 'y' : '-';
    }
    EXPECT_EQ(water, "y----y---");
    EXPECT_EQ(grass, "yy--y-yy-");
    EXPECT_EQ(carpet, "yyy-yyyy-");
}

TEST(BoardRules, PiecesFlyToOnePlaneUntilItIsFull) {
    Level* level = levelFromRows(
        {"1020 1020 2020"},
        R"({"k": {"0,0": {"3": {"2": 1, "4": 2}}, "0,1": {"3": {"2": 1, "4": 1}}, "0,2": {"3": {"2": 1}}}})");
    // Both red planes need one piece. Column 1 is offered first, then column 0 once that is full;
    // the third plane is blue, so nothing is left for red.
    for (int col : {1, 0}) {
        PlaneData* plane = level->checkPlaneCollect(ColorValue::Red);
        ASSERT_EQ(plane, level->getElementDataAt(0, col));
        plane->collect(1);
    }
    EXPECT_FALSE(level->checkPlaneCollect(ColorValue::Red));
}

TEST(BoardRules, ABlanketCollectsOnlyWhileItIsWhollyInTheWindow) {
    Level* level = levelFromRows(std::vector<std::string>(10, "111"), R"({"g": {"8,0": "2_1_1_2"}})");
    EXPECT_FALSE(level->checkBlanketCollect(BlanketType::Red));
    // The window starts nine rows tall and the blanket begins at row 8, so its lower part is out
    // of sight until the board scrolls.
    level->scrollToNexIndex();
    EXPECT_TRUE(level->checkBlanketCollect(BlanketType::Red));
    level->getBlanketData(BlanketType::Red)->collect(3);
    EXPECT_FALSE(level->checkBlanketCollect(BlanketType::Red));
}

}  // namespace
}  // namespace plumvale
