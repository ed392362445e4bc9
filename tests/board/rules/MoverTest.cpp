#include "level/elements/TargetingElements.h"
#include "level/tiles/AnimalPathData.h"
#include "support/BoardTest.h"

namespace plumvale {
namespace {

/// Its boards begin with an island on which a move can be made, "1 1 2 1", and a row of holes.
class MoverTest : public BoardTest {
protected:
    void playBelowIsland(std::vector<std::string> rows, std::string_view json,
                         const std::map<TilePoint, std::string>& tiles = {}, const char* island = "1 1 2 1") {
        rows.insert(rows.begin(), {island, "# # # #"});
        playSealed(rows, json, tiles);
    }
    void makeMove() { move({0, 3}, {0, 2}); }
    std::string below() const { return colors().substr(std::size("1 1 2 1 / # # # # /")); }
};

TEST_F(MoverTest, ABeltCarriesPiecesRoundWithTheirLocksAndMatchesThem) {
    playBelowIsland({"3 114000 5 6"}, R"({"i": [["2,0", "2,3"]]})");
    makeMove();
    EXPECT_EQ(below(), "6 3 4 5");
    EXPECT_TRUE(at({2, 2})->isLocked());

    playBelowIsland({"3 3 4 3"}, R"({"i": [["2,0", "2,3"]]})");
    makeMove();
    EXPECT_EQ(below(), ". . . 4");
}

TEST_F(MoverTest, ABeltWhoseCornersDoNotLineUpCarriesNothing) {
    // Corners on a slant leave an open belt of one cell, with nowhere to carry its piece, and a loop of none.
    for (const char* belt : {R"(["3,0", "2,1"])", R"(["2,0", "3,1", "2,0"])"}) {
        SCOPED_TRACE(belt);
        playBelowIsland({"3 4 5 6"}, std::string(R"({"i": [)") + belt + "]}");
        makeMove();
        EXPECT_EQ(below(), "3 4 5 6");
    }
}

TEST_F(MoverTest, ABeltUnderABlanketStandsStill) {
    playBelowIsland({"3 4 5 6"}, R"({"i": [["2,0", "2,3"]], "g": {"2,0": "9_6_1_1"}})");
    makeMove();
    EXPECT_EQ(at({2, 3})->getColorValue(), ColorValue::Orange);
}

TEST_F(MoverTest, MovingTilesFollowEachOtherAndATargetRidesOnlyOne) {
    playBelowIsland({"3 4 # 128"}, R"({"j": [{"Points": ["2,0", "2,1"]}, {"Points": ["2,1", "2,2"]}],
                                       "k": {"2,3": {"5": {"1": ["2,0"]}}}})");
    makeMove();
    EXPECT_EQ(at({2, 1})->getColorValue(), ColorValue::Yellow);
    EXPECT_EQ(at({2, 2})->getColorValue(), ColorValue::Green);
    EXPECT_EQ(level_->getTileDataAt(2, 0), nullptr);
    EXPECT_EQ(static_cast<PinataData*>(at({2, 3}))->getTargetPoints(), (TilePoints{{2, 1}}));
}

TEST_F(MoverTest, AHemmedInUfoHopsOnceItsNeighbourHasLeft) {
    playBelowIsland({"183000 184000 5 6"}, R"({"q": ["2,3"]})");
    makeMove();
    std::string ufos;
    for (int col = 0; col < 4; ++col) ufos += at({2, col})->isLocked() ? 'U' : '-';
    EXPECT_EQ(ufos, "-UU-");
}

TEST_F(MoverTest, TheAnimalWalksATileForEachPawAndCollectsTheChest) {
    playBelowIsland({"0004 3 0005 6"}, R"({"6": {"13": 1}, "a": ["2,0", "2,3"]})", {}, "1003 1003 2 1");
    makeMove();
    EXPECT_EQ(at({2, 2})->getElementType(), ElementType::Animal);
    EXPECT_EQ(at({2, 0})->getColorValue(), ColorValue::Yellow);
    EXPECT_EQ(reports_.collected[GoalType::Chest], 1);
}

TEST_F(MoverTest, TheAnimalSpendsAPawOnEachStageOfACrateAndWaitsBeforeABlanket) {
    playBelowIsland({"0004 211 3 0005"}, R"({"6": {"13": 1}, "a": ["2,0", "2,3"]})", {}, "1003 1003 2 1003");
    makeMove();
    EXPECT_EQ(at({2, 1})->getElementType(), ElementType::Animal);

    playBelowIsland({"0004 3 4 0005"}, R"({"6": {"13": 1}, "a": ["2,0", "2,3"], "g": {"2,2": "9_6_1_1"}})", {},
                    "1003 1003 2 1003");
    makeMove();
    EXPECT_EQ(level_->getAnimalPathData()->getPawCount(), 2);
    EXPECT_GT(reports_.restings, 0);
}

}  // namespace
}  // namespace plumvale
