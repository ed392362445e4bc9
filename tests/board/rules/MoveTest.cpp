/*
 * Plays whole moves on small boards, from a swap, tap or booster through matching, falling and
 * refilling to the moment when the board rests. Work in progress holds the board busy, and
 * reports_.restings goes up once nothing holds it any more, so checks made before settle() see the
 * move under way. The later tests cover what surrounds a move: hints, shuffles, scrolling and
 * shaking.
 */
#include "board/TileBoardLayer.h"
#include "board/views/MatchAreaNode.h"
#include "board/views/elements/ElementNode.h"
#include "host/player/BoardCheck.h"
#include "support/BoardTest.h"

namespace plumvale {

namespace {

using MoveTest = BoardTest;

// Codes in "e" are a thousand times the colours in kSmallStart, and InitialElements lists the
// pieces that the refill hands out first.
constexpr char kSmallLevel[] = R"({
    "c": ["1,1,1,1", "3,3,3,3", "3,3,3,3"],
    "e": ["2000,3000,4000,5000", "3000,4000,1000,2000", "1000,1000,2000,3000"],
    "9": [{"SpawnID": 0, "InitialElements": "2000,6000,5000"}]})";
constexpr char kSmallStart[] = "2 3 4 5 / 3 4 1 2 / 1 1 2 3";

TEST_F(MoveTest, AMatchClearsRefillsAndScores) {
    play(levelFromJson(kSmallLevel));
    swap({1, 2}, {2, 2});
    EXPECT_EQ(nextHits(), "- - - - / - - - - / x x x -");
    EXPECT_EQ(board_->busyHolders().front(), "in action (2,2)");
    EXPECT_EQ(reports_.restings, 0);
    settle();

    // Rows 0 and 1 drop by one in the first three columns. The refill of 2, 6, 5 fills row 0 from
    // column 2 back to column 0, and column 3 does not change.
    EXPECT_EQ(text(), "5000,6000,2000,5000\n2000,3000,4000,2000\n3000,4000,2000,3000\n");
    EXPECT_EQ(level_->getScore(), 60);
    EXPECT_EQ(reports_.score, 60);
    EXPECT_EQ(level_->getConsumeMoves(), 1);
    EXPECT_EQ(reports_.restings, 1);
}

TEST_F(MoveTest, ASwapWithoutAMatchSwingsBackForNothing) {
    play(levelFromJson(kSmallLevel));
    swap({0, 0}, {0, 1});
    // The cells have already traded pieces while the swap is shown, and trade back before the
    // board settles.
    EXPECT_EQ(colors(), "3 2 4 5 / 3 4 1 2 / 1 1 2 3");
    settle();
    EXPECT_EQ(colors(), kSmallStart);
    EXPECT_EQ(level_->getConsumeMoves(), 0);
    EXPECT_EQ(reports_.bestCombo, 0);
}

TEST_F(MoveTest, TwoTapsSwapNeighboursAndAFarTapMovesTheSelection) {
    play(levelFromJson(kSmallLevel));
    // The second tap is too far from (0, 0) to swap and selects (1, 2), and the third leaves it
    // selected. The tap on (2, 2) then makes the match worth 60.
    for (TilePoint cell : TilePoints{{0, 0}, {1, 2}, {1, 2}}) player::tapCell(*board_, cell);
    EXPECT_FALSE(board_->isRepairingElementNodes());
    player::tapCell(*board_, {2, 2});
    settle();
    EXPECT_EQ(level_->getScore(), 60);
}

TEST_F(MoveTest, WallsAndLocksRefuseASwapButAFreeSwapCrossesWallsAndStands) {
    playSealed({"1 2 3", "4 5 116000"}, R"({"b": {"0,1": "0011"}})");
    for (const auto& [from, to] : {std::pair<TilePoint, TilePoint>{{0, 0}, {0, 1}}, {{1, 1}, {1, 2}}}) {
        swap(from, to);
        EXPECT_FALSE(board_->isRepairingElementNodes()) << from.toString();
    }

    freeSwap_ = true;
    swap({0, 0}, {0, 1});
    player::wait(0.55);
    shoot("free-swap");
    settle();
    EXPECT_EQ(colors(), "2 1 3 / 4 5 6");
    EXPECT_EQ(reports_.boosters, std::vector{BoosterType::Swap});
    EXPECT_EQ(level_->getConsumeMoves(), 0);
}

TEST_F(MoveTest, APieceCanBeSwappedIntoAGap) {
    playSealed({"1 1 . 1"});
    move({0, 3}, {0, 2});
    EXPECT_EQ(colors(), ". . . .");
}

TEST_F(MoveTest, ACascadeScoresMoreAndCountsForGoals) {
    playSealed({"2", "2", "1", "1", "2", "1"}, R"({"6": {"1": 2, "2": 9}})");
    // The three 1s clear for 3 x 20, then the 2s above them fall onto the third 2, and that second
    // round scores 3 x 30. The red goal of two stops at zero although three are cleared.
    move({5, 0}, {4, 0});
    EXPECT_EQ(colors(), ". / . / . / . / . / .");
    EXPECT_EQ(level_->getScore(), 60 + 90);
    EXPECT_EQ(reports_.bestCombo, 2);
    EXPECT_EQ(level_->getCollectGoalCount(GoalType::Blue), 3);
    EXPECT_EQ(level_->getRemainGoalCount(GoalType::Red), 0);
}

TEST_F(MoveTest, PiecesFollowGravityRoundCornersThroughPortalsAndPastHoles) {
    struct Case {
        const char* name;
        const char* level;
        TilePoint hit;
        const char* outcome;
    };
    // The corner and the diagonal case differ only in the gravity of row 1: sideways, it pulls the
    // 2 into the gap, and downward, it leaves the 2 and lets the 1 slide in.
    const Case cases[] = {
        {"up", R"("c": ["3|||2", "3|||2", "1|||2"], "e": ["1000", "2000", "3000"])", {0, 0}, "2 / 3 / 6"},
        {"corner", R"("c": ["1,0", "3|||3,3|||3"], "e": ["1000,", "2000,3000"])", {1, 1}, "6 # / 1 2"},
        {"diagonal", R"("c": ["1,0", "3,3"], "e": ["1000,", "2000,3000"])", {1, 1}, "6 # / 2 1"},
        {"portal",
         R"("c": ["1,0,3", "3,0,3"], "e": ["1000,,3000", "142000,,4000"], "m": ["1,0|0,2"])",
         {1, 2},
         "6 # 2 / 1 # 3"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The refill is a 6 in each case, so a 6 in the outcome marks the refilled cell.
        play(levelFromJson(std::string(R"({"9": [{"SpawnID": 0, "InitialElements": "6000"}], )") + each.level + "}"));
        hammer(each.hit);
        EXPECT_EQ(colors(), each.outcome);
    }
}

TEST_F(MoveTest, AnEntranceWithNothingToDropStaysEmpty) {
    // The one colour listed has a weight of zero, so the entrance has nothing to give, and the
    // board must still come to rest.
    play({"1", "2"}, R"({"9": [{"SpawnID": 0, "ColorWeight": "1-0"}]})");
    board_->useBoosterAt(1, 0, BoosterType::Hammer);
    ASSERT_TRUE(player::settle(*board_));
    EXPECT_EQ(colors(), ". / 1");
    EXPECT_EQ(reports_.restings, 1);
}

TEST_F(MoveTest, TheMoveEndsOnlyWhenTheLastCopyOfATokenIsGone) {
    playSealed({"1 2"});
    std::optional<BusyToken> token = board_->hold("test", TilePoint{0, 1});
    std::optional<BusyToken> copy = token;
    board_->checkDidRepairElementNodes();
    // The copy still holds the board, so the end of the move has to wait.
    token.reset();
    player::wait(0.1);
    EXPECT_EQ(player::boardFaults(*board_), std::vector<std::string>{"still busy: test (0,1)"});
    EXPECT_EQ(reports_.restings, 0);

    copy.reset();
    player::wait(0.1);
    EXPECT_EQ(reports_.restings, 1);
}

TEST_F(MoveTest, ABoardCanBeDroppedInTheMiddleOfAMove) {
    play(levelFromJson(kSmallLevel));
    board_->useBoosterAt(1, 1, BoosterType::Sledgehammer);
    player::wait(1.3);
    const Weak<ItemLayer> dropped = board_.get();
    // The fixture's own pointer is cleared too, since the weak one can go null only when nothing
    // else keeps the board.
    std::exchange(board_, nullptr)->removeFromParent();
    player::wait(3);
    EXPECT_EQ(dropped.get(), nullptr);
}

TEST_F(MoveTest, AHintComesAfterFiveIdleSecondsStaysForFourAndYieldsToASwap) {
    play(levelFromJson(kSmallLevel));
    level_->checkMovable();
    board_->enableHint();
    // The waits add up to 4.8, 5.2, 8.8, 9.2 and 10.2 seconds, so the hint shows from about 5 to 9
    // and is back by 10.2.
    for (const auto& [seconds, shown] : {std::pair{4.8, false}, {0.4, true}, {3.6, true}, {0.4, false}, {1.0, true}}) {
        player::wait(seconds);
        EXPECT_EQ(player::find<MatchAreaNode>() != nullptr, shown) << seconds;
    }
    player::wait(0.4);
    shoot("hint");
    EXPECT_TRUE(player::find<MatchAreaNode>()->containsWorldPoint(player::positionOf(*board_, {2, 1})));
    swap({0, 0}, {0, 1});
    EXPECT_EQ(player::find<MatchAreaNode>(), nullptr);
}

TEST_F(MoveTest, AShuffleFindsAMoveOrGivesUp) {
    playSealed({"1 2 3 4", "3 4 1 2", "1 2 3 1003000"});
    board_->runShuffleAction();
    player::wait(0.7);
    shoot("shuffle");
    settle();
    EXPECT_EQ(reports_.shuffles, 1);
    EXPECT_TRUE(player::hasPossibleMove(*board_));
    // The shuffle leaves the row special in its cell.
    EXPECT_EQ(at({2, 3})->getEffectType(), EffectType::Row);

    playSealed({"1 2"});
    board_->runShuffleAction();
    EXPECT_EQ(reports_.failedShuffles, 1);
}

TEST_F(MoveTest, ATallBoardScrollsOnceItsSectionHoldsNothingThatIsNeeded) {
    std::vector<std::string> rows(12, "- - -");
    rows[3] = "- 232000 -";
    playSealed(filled(rows), R"({"6": {"11": 1}, "f": {"0,0": "1_1"}})", {{{0, 0}, "3|1_1"}});
    board_->scrollToRow(0);
    player::wait(1);
    const float startOffset = board_->getTileBoardLayer()->getScrollContentOffset().y;
    hammer({0, 2});
    // The goal at (0, 0) has not been met yet, so clearing another cell of the row does not start
    // a scroll.
    EXPECT_EQ(level_->getScrollRow(), 0);

    board_->useBoosterAt(0, 0, BoosterType::Hammer);
    EXPECT_TRUE(player::waitUntil([this] { return board_->isTouchLocked(); }));
    settle();
    // Rows 3 to 11 are the last section of the twelve.
    EXPECT_EQ(level_->getScrollRow(), 3);
    EXPECT_FALSE(board_->isTouchLocked());
    EXPECT_FALSE(at({3, 1})->isLocked());
    EXPECT_LT(startOffset, 0);
    EXPECT_EQ(board_->getTileBoardLayer()->getScrollContentOffset().y, 0);
    EXPECT_EQ(board_->getTilePoint(player::positionOf(*board_, {11, 2})), TilePoint(11, 2));
}

TEST_F(MoveTest, AStrongerShakeReplacesAWeakerOneAndLeavesTheBoardWhereItWas) {
    using enum TileBoardLayer::ShakeLevel;
    playSealed({"1 2"});
    TileBoardLayer& view = *board_->getTileBoardLayer();
    // Light, asked for last, leaves the stronger shake running.
    for (const auto& [asked, running] : {std::pair{Medium, Medium}, {Strong, Strong}, {Light, Strong}}) {
        view.runShakeAction(asked);
        player::wait(0.1);
        EXPECT_EQ(view.getShakeLevel(), running);
    }
    player::wait(0.5);
    EXPECT_EQ(view.getShakeLevel(), None);
    EXPECT_TRUE(near(view.getContainer()->getPosition(), {}));
}

}  // namespace

}  // namespace plumvale
