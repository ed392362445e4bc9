/*
 * Sets off single specials, boosters, bonus blasts and flights on fixed boards and checks the
 * cells hit and the score. A blast travels as a wave: cells it has not reached stay matchable and
 * a special it meets goes off later, so some tests look at the board both during the wave and
 * after settle(). The last tests cover targets, where a cell given to one flight is refused to the
 * next.
 */
#include "board/rules/shared/Steps.h"
#include "board/rules/shared/Targets.h"
#include "board/rules/specials/Explosions.h"
#include "board/rules/specials/WindmillHit.h"
#include "board/views/MatchingGroup.h"
#include "board/views/elements/ElementNode.h"
#include "level/grid/TileLists.h"
#include "support/BoardTest.h"

namespace plumvale {

namespace {

class ExplosionTest : public BoardTest {
protected:
    void setOff(TilePoint cell) { explodeEffectElementNode(*board_, board_->getElementNode(cell)); }
};

TEST_F(ExplosionTest, EachShapeClearsItsArea) {
    struct Case {
        EffectType effect;
        bool (*reaches)(int rows, int cols);
        int score;
    };
    // A plain piece scores 20, and the line specials and the bomb add 100 or 150 of their own: the
    // bomb's diamond covers 13 cells, so 150 + 12 x 20 = 390. The larger shapes add nothing, as in
    // 45 - 1 = 44 pieces for SuperCross.
    const Case cases[] = {
        {EffectType::Row, [](int rows, int) { return rows == 0; }, 100 + 8 * 20},
        {EffectType::Column, [](int, int cols) { return cols == 0; }, 100 + 8 * 20},
        {EffectType::Bomb, [](int rows, int cols) { return rows + cols <= 2; }, 150 + 12 * 20},
        {EffectType::Cross, [](int rows, int cols) { return rows == 0 || cols == 0; }, 16 * 20},
        {EffectType::SuperCross, [](int rows, int cols) { return rows <= 1 || cols <= 1; }, 44 * 20},
        {EffectType::SuperBomb, [](int rows, int cols) { return rows <= 2 && cols <= 2; }, 24 * 20},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(toInt(each.effect));
        playSealed(fullBoard({{{4, 4}, "1001000"}}));
        at({4, 4})->setEffectType(each.effect);
        setOff({4, 4});
        for (TilePoint cell : level_->getBoardCells()) {
            EXPECT_EQ(!at(cell)->isStatusMatchable(true),
                      each.reaches(std::abs(cell.getRow() - 4), std::abs(cell.getCol() - 4)))
                << cell.toString();
        }
        EXPECT_EQ(level_->getScore(), each.score);
        player::wait(0.2);
        shoot("blast-" + std::to_string(toInt(each.effect)));
    }
}

TEST_F(ExplosionTest, AWaveCrossesHolesAndSetsOffTheSpecialsThatItReachesWhenItGetsThere) {
    playSealed({"# # # # 2", "1 1001000 3 # 2004000", "# # 1 # 5"});
    swap({2, 2}, {1, 2});
    // The red moved up to (1, 2) completes three with the row special at (1, 1), whose wave passes
    // the hole at (1, 3) and hits the column special at (1, 4).
    EXPECT_EQ(nextHits(), "- - - - - / x x x - x / - - - - -");
    player::wait(0.1);
    // The column blast has not arrived here yet. The yellow 3, moved down to (2, 2), lies outside
    // both blasts and stays.
    EXPECT_TRUE(at({0, 4})->isStatusMatchable(true));
    settle();
    EXPECT_EQ(colors(), "# # # # . / . . . # . / # # 3 # .");
}

TEST_F(ExplosionTest, ALockedSpecialOnlyLosesItsLock) {
    playSealed({"1001000 2112000", "# 3"});
    setOff({0, 0});
    settle();
    // The special keeps its effect, and the 3 below it shows that its column blast did not go off.
    EXPECT_EQ(text(), "7000,2002000\n,3000\n");
}

TEST_F(ExplosionTest, ASpecialThatHasLostItsEffectLetsTheMoveEnd) {
    playSealed({"1001000 2 3 2004000"});
    setOff({0, 0});
    // The wave from (0, 0) is still on its way, so the special changes before it is hit, and the
    // board must not go on waiting for its blast.
    at({0, 3})->setEffectType(EffectType::None);
    board_->getElementNode(0, 3)->updateElementNode(false);
    settle();
    EXPECT_EQ(colors(), ". . . 4");
}

TEST_F(ExplosionTest, TheHammerTakesOnePieceAndTheSledgehammerARowAndAColumn) {
    play(fullBoard({{{8, 8}, "#"}}));
    EXPECT_FALSE(board_->useBoosterAt(8, 8, BoosterType::Hammer));
    EXPECT_FALSE(board_->useBoosterAt(8, 8, BoosterType::Sledgehammer));
    EXPECT_FALSE(board_->useBoosterAt(0, 0, BoosterType::Swap));

    EXPECT_TRUE(board_->useBoosterAt(2, 2, BoosterType::Hammer));
    // The piece is already being hit, so a second blow is refused and the score stays at one
    // piece's 20.
    EXPECT_FALSE(board_->useBoosterAt(2, 2, BoosterType::Hammer));
    EXPECT_EQ(level_->getScore(), 20);
    EXPECT_TRUE(board_->useBoosterAt(5, 5, BoosterType::Sledgehammer));
    // The sledgehammer's 9 + 9 - 1 = 17 cells join the hammer's piece, which lies on neither line.
    EXPECT_EQ(board_->actioningNodes.nodes().size(), 1u + 17);
    EXPECT_EQ(reports_.boosters, (std::vector{BoosterType::Hammer, BoosterType::Sledgehammer}));
    for (const auto& [seconds, name] : {std::pair{0.6, "swing"}, {0.3, "blow"}, {0.55, "refill"}}) {
        player::wait(seconds);
        shoot(std::string("boosters-") + name);
    }
}

TEST_F(ExplosionTest, FreeSpecialsGoToPlainAndChainedPiecesOnly) {
    playSealed({"1 112000 143000 4"});
    for (int col : {0, 1, 2}) board_->bonusEffectAtElementNode(0, col, EffectType::Bomb, 0.1f);
    board_->createWinStreakEffectElement(0, 3, EffectType::Row, 0);
    settle();
    EXPECT_EQ(text(), "3001000,3112000,143000,1004000\n");
}

TEST_F(ExplosionTest, TheBonusTimeSetsOffTheWeakerSpecialsOneByOneAndEachOnlyOnce) {
    playSealed({"2001000 2002000 5007000", "2003000 2004000 5"});
    user()->setTestBonusCoins(TestBonusCoins::On);
    board_->markBonusTime();
    board_->clearEffectElementNodes();
    EXPECT_EQ(board_->delayedExplodeNodes.nodes().size(), 4u);
    player::wait(0.3);
    EXPECT_EQ(board_->delayedExplodeNodes.nodes().size(), 2u);
    settle();
    // Specials in the same column lie in each other's blast, yet each scores its 100 once.
    EXPECT_EQ(level_->getScore(), 4 * 100);
    EXPECT_EQ(reports_.bonusSpecials, 4);
    EXPECT_EQ(level_->getBonusCoins(), 4);
    EXPECT_EQ(at({0, 2})->getEffectType(), EffectType::Rainbow);
}

TEST_F(ExplosionTest, AFlightsTargetIsReservedOnceAndHoldsTheBoardUntilItIsHit) {
    playSealed(filled({"- - -", "- - -", "- - -"}), R"({"h": {"2,2": "1_1_1"}})", {{{0, 0}, "3||11_1"}});
    std::vector<FlightTarget> targets;
    for (TilePoint cell : TilePoints{{0, 0}, {2, 2}, {1, 1}}) {
        targets.push_back(FlightTarget::reserve(*board_, cell, ColorValue::Red).value());
        EXPECT_FALSE(FlightTarget::reserve(*board_, cell, ColorValue::Red)) << cell.toString();
    }
    player::wait(1);
    EXPECT_EQ(reports_.restings, 0);

    explodeWindmill(*board_, targets[2], false);
    // The cross misses both corners, so their covers are left for the two flights that land next.
    EXPECT_EQ(nextHits(), "- x - / x x x / - x -");
    for (int i : {0, 1}) resolveGroup(*board_, *targets[i].land(*board_), false);
    settle();
    EXPECT_EQ(board_->getTopCoverNode({0, 0}), nullptr);
    EXPECT_EQ(board_->getLouversNode({2, 2}), nullptr);
}

TEST_F(ExplosionTest, AThrowerEmptiesItsBestTierFirstAndTakesNothingTwice) {
    playSealed({"1 2 3 4 5"});
    board_->addActioningElement(board_->getElementNode(0, 4));
    const auto isNotBlue = [](const ElementData& piece) { return piece.getColorValue() != ColorValue::Blue; };
    TargetPool pool(*board_, isNotBlue, {{{0, 1}, {0, 3}}, {{0, 3}, {0, 0}}, level_->getWindowCells()});
    std::vector<int> taken;
    while (const ElementNode* piece = pool.take()) taken.push_back(piece->getCol());
    // Column 1 is blue and column 4 is already in action, so 3 comes from the first tier, 0 from
    // the second, where 3 is already taken, and 2 from the window.
    EXPECT_EQ(taken, (std::vector{3, 0, 2}));
}

}  // namespace

}  // namespace plumvale
