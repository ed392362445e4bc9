/*
 * Plays small levels and checks what a match or a hammer blow does to tile covers, locks, walls
 * and the things that span several cells. The tests hand playSealed() rows of cell text, a level
 * JSON and, where needed, covers by cell, then read the outcome from level_, board_ or reports_.
 * matchTopRow() is the shared move, so the layouts that use it start with red, red, another piece,
 * red.
 */
#include "board/rules/specials/Explosions.h"
#include "board/views/overlays/BlanketNode.h"
#include "host/player/BoardCheck.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileWall.h"
#include "support/BoardTest.h"

namespace plumvale {

namespace {

// matchTopRow() turns 1 1 2 1 into 1 1 1 2, so columns 0 to 2 match and column 3 is left holding
// the odd piece.
class TileFeatureTest : public BoardTest {
protected:
    /// One hit from the side, by a line of three red pieces in the top row.
    void matchTopRow() { move({0, 3}, {0, 2}); }
    int coverAt(TilePoint cell) const { return level_->getTileDataAt(cell)->getTileCoverValue(); }
};

TEST_F(TileFeatureTest, CoversLoseOneLayerToAMatchOnThemAndCountWhenTheyAreGone) {
    playSealed({"1 1 2 1 3"}, R"({"6": {"18": 5, "32": 5}})",
               {{{0, 0}, "3|1_2"}, {{0, 1}, "3|3_1"}, {{0, 2}, "3|4_1"}, {{0, 3}, "3|1_1"}, {{0, 4}, "3|3_1"}});
    matchTopRow();
    // The cover of two layers in column 0 drops to 1 and reports nothing. Column 3 lies outside
    // the match and keeps its layer.
    EXPECT_EQ((std::vector{coverAt({0, 0}), coverAt({0, 1}), coverAt({0, 2}), coverAt({0, 3})}),
              (std::vector{1, 0, 0, 1}));
    EXPECT_EQ(reports_.collected, (std::map<GoalType, int>{{GoalType::Water, 1}, {GoalType::Grass, 1}}));
}

TEST_F(TileFeatureTest, WaterSpreadsByOneCellAfterAMoveThatClearedNone) {
    playSealed({"1 1 2 1", "# # # 3", "# # # 4"}, R"({"6": {"18": 1}})", {{{2, 3}, "3|3_1"}});
    // This swap lines nothing up, so the water must stay where it is.
    move({0, 3}, {1, 3});
    EXPECT_EQ(coverAt({1, 3}), 0);
    matchTopRow();
    EXPECT_EQ((std::vector{coverAt({0, 3}), coverAt({1, 3})}), (std::vector{0, 1}));
    // The goal began at 1 and grows by the newly flooded cell.
    EXPECT_EQ(level_->getRemainGoalCount(GoalType::Water), 2);
}

TEST_F(TileFeatureTest, CarpetSpreadsUnderAMatchThatTouchesItAndAlongItsBlasts) {
    playSealed({"1 1001000 2 1 3 ."}, R"({"6": {"14": 9}})", {{{0, 0}, "3|2_1"}});
    matchTopRow();
    for (int col = 0; col < 6; ++col) EXPECT_TRUE(level_->checkTileCoverCarpet(0, col)) << col;
    // The special piece in column 1 takes the carpet on to columns 3 to 5, the empty cell
    // included. Six cells are carpeted, but column 0 was so from the start, which leaves five to
    // count.
    EXPECT_EQ(reports_.collected[GoalType::Carpet], 5);
}

TEST_F(TileFeatureTest, CarpetFollowsBrokenIceButBuriesNone) {
    playSealed({"1 1 2 1"}, "{}", {{{0, 0}, "3|2_1"}, {{0, 1}, "3|1_1"}, {{0, 2}, "3|1_2"}});
    matchTopRow();
    EXPECT_TRUE(level_->checkTileCoverCarpet(0, 1));
    // One of its two layers is left, and that is enough to keep the carpet out.
    EXPECT_EQ(level_->getTileDataAt(0, 2)->getTileCoverType(), CoverType::Ice);
}

TEST_F(TileFeatureTest, APopsicleComesFreeWithItsLastIceAndTakesItsPiecesAlong) {
    playSealed({"1 2 3"}, R"({"6": {"11": 1}, "f": {"0,0": "1_2"}})", {{{0, 0}, "3|1_1"}, {{0, 1}, "3|1_1"}});
    // The popsicle lies under both cells, so baring one of them must not free it.
    hammer({0, 0});
    EXPECT_EQ(reports_.collected[GoalType::Popsicle], 0);
    hammer({0, 1});
    EXPECT_EQ(reports_.collected[GoalType::Popsicle], 1);
    EXPECT_EQ(level_->getPopsicleDataAt(0, 0), nullptr);
}

TEST_F(TileFeatureTest, LocksBreakEachInTheirOwnWay) {
    // Under the match: a chain, which a neighbour does not break, and two kinds of grass, which it does.
    playSealed({"111000 1 2 1", "113000 124000 237000 #"});
    matchTopRow();
    EXPECT_EQ(text(), "1000,7000,7000,2000\n113000,4000,137000,\n");
    // A 7 in the thousands is an empty cell, so 137000 is one last layer of grass over nothing.
    // Once it breaks, piece 2 slides diagonally from (0, 3) into (1, 2).
    hammer({1, 2});
    EXPECT_EQ(colors(), "1 . . . / 3 4 2 #");
}

TEST_F(TileFeatureTest, ARopeShieldsItsNeighbourAndIsCutInstead) {
    playSealed({"1 1 2 1", "133000 134000 135000 #"}, R"({"b": {"1,0": "2100", "1,1": "2200", "1,2": "1100"}})");
    matchTopRow();
    EXPECT_EQ(text(), "7000,7000,7000,2000\n133000,134000,5000,\n");
    // The wall of one layer is gone and the one of two layers has one left, while the grass behind
    // both is whole. The wall above (1, 2) is of another kind: it shields nothing and survives.
    EXPECT_EQ(level_->getTileWall(TileDirection::Up, 1, 0), nullptr);
    EXPECT_EQ(level_->getTileWall(TileDirection::Up, 1, 1)->getWallValue(), 1);
    EXPECT_NE(board_->getWallNode(TileDirection::Down, {0, 2}), nullptr);
}

TEST_F(TileFeatureTest, ACloudHidesAMatchUntilItsLastLayerIsGone) {
    playSealed({"1 1 1"}, "{}", {{{0, 1}, "3||11_2"}});
    hammer({0, 1});
    EXPECT_EQ(colors(), "1 1 1");
    hammer({0, 1});
    // The blow alone would empty just the middle cell. All three go because the uncovered reds now
    // match.
    EXPECT_EQ(colors(), ". . .");
}

TEST_F(TileFeatureTest, ACellThatAPieceFallsOutOfStaysUnderItsCloudAndOffersNoMove) {
    // The blue piece falls, and the hammer's blow takes one layer of the cloud. A swap of the red piece into the cell
    // would line up three reds, but under the cloud.
    playSealed({"1 2 1 1", "3 6 4 5"}, "{}", {{{0, 1}, "3||11_2"}});
    hammer({1, 1});
    ASSERT_TRUE(at({0, 1})->isEmpty());
    EXPECT_TRUE(at({0, 1})->isCovered());
    EXPECT_FALSE(player::hasPossibleMove(*board_));
}

TEST_F(TileFeatureTest, DoubleLouversOpenOneCellForEverySecondHit) {
    playSealed({"1 2 3"}, R"({"h": {"0,0": "2_2_4"}})");
    // The sum counts the cells still shut: the second and fourth blows each open one, although all
    // four land on the same cell.
    for (int shut : {2, 1, 1, 0}) {
        hammer({0, 0});
        EXPECT_EQ(at({0, 0})->isCovered() + at({0, 1})->isCovered(), shut);
    }
    EXPECT_EQ(colors(), "1 2 3");
}

TEST_F(TileFeatureTest, ATarpLiftsWhenItsLastRopeIsCut) {
    playSealed({"1 1 2 1", "3 4 # #"}, R"({"l": {"1,0": "1,0,11|1,1,41"}})");
    matchTopRow();
    // The match has not cut the last rope, so the tarp must still cover its cells.
    EXPECT_TRUE(at({1, 0})->isCovered());
    hammer({1, 1});
    EXPECT_FALSE(at({1, 0})->isCovered());
    EXPECT_EQ(level_->getTarpData(1, 0), nullptr);
}

TEST_F(TileFeatureTest, PiecesFillOneBlanketAndThenTheNextOfTheSameKind) {
    playSealed(filled({"1 1 2 1", "# # # #", "- - - -", "- - - -"}), R"({"g": {"2,0": "1_1_2_2", "2,2": "3_1_2_2"}})");
    // The move is split into swap() and settle() so that shoot() runs while it is under way. The
    // checks need settle() first.
    swap({0, 3}, {0, 2});
    player::wait(0.45);
    shoot("blankets");
    settle();
    EXPECT_EQ(board_->getBlanketNode({2, 0}), nullptr);
    EXPECT_FALSE(at({3, 1})->isCovered());
    // Three pieces are cleared: one fills the first blanket, which needs 1, and two go to the
    // second, which needs 3.
    EXPECT_EQ(board_->getBlanketNode({2, 2})->getCount(), 1);
}

TEST_F(TileFeatureTest, APlatterGivesAPeachForEachCellThatIsHitAndLeavesWhenItIsEmpty) {
    playSealed({"1 1 2 1", "14 ? # #", "? ? # #"}, R"({"6": {"9": 9}})");
    matchTopRow();
    EXPECT_EQ(reports_.collected[GoalType::PeachPlatter], 2);
    // The match touched two cells of the platter, and six blows on a single cell take the other
    // six of its eight peaches.
    for (int hit = 0; hit < 6; ++hit) hammer({2, 1});
    EXPECT_EQ(reports_.collected[GoalType::PeachPlatter], 8);
    EXPECT_TRUE(at({2, 0})->isEmpty());
}

TEST_F(TileFeatureTest, ABubbleCountsWithItsPieceAndTheOthersChangeColourAfterTheMove) {
    playSealed({"100001000 1 2 1 100003000"}, R"({"6": {"1": 9, "16": 9}})");
    matchTopRow();
    EXPECT_EQ(reports_.collected, (std::map<GoalType, int>{{GoalType::Red, 3}, {GoalType::Bubble, 1}}));
    EXPECT_NE(at({0, 4})->getColorValue(), ColorValue::Yellow);

    // Here the level's "8" entry names colour 3, and the yellow bubble stays yellow after the
    // move.
    playSealed({"1 1 2 1 100003000"}, R"({"8": "3"})");
    matchTopRow();
    EXPECT_EQ(at({0, 4})->getColorValue(), ColorValue::Yellow);
}

TEST_F(TileFeatureTest, PipesGetATapWhereTheyEndOrBranch) {
    // A straight run of two with a branch from its middle, which then bends: three ends and one junction.
    playSealed(filled({"- - -", "- - -", "- - -"}), R"({"b": {"1,0": "1100", "1,1": "1111", "2,1": "1100"}})");
    // The bend itself gets no tap, so the count is 3 + 1.
    EXPECT_EQ(std::ranges::count(player::visibleNodes(), "Pipe/tap.png", &Node::caption), 4);
}

}  // namespace

}  // namespace plumvale
