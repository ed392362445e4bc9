/*
 * Checks the kinds that need little setting up, on boards of a few cells: what wears them down,
 * when they count for a goal, and what they do after a move. Most tests hammer a cell or make one
 * swap and then compare the board with an expected string or value. Boards are sealed so that
 * nothing new falls in, except in the last test, which is about what a spawner sends.
 */
#include "level/tiles/AnimalPathData.h"
#include "support/BoardTest.h"

namespace plumvale {

namespace {

using SimpleKindTest = BoardTest;

TEST_F(SimpleKindTest, EachIsWornDownAndThenCountedOnce) {
    struct Case {
        const char* cell;
        int hits;
        GoalType goal;
        int count = 1;
    };
    const Case cases[] = {
        {"211", 2, GoalType::Crate},       {"312", 3, GoalType::Coconut},     {"215", 2, GoalType::Cherry},
        {"2241", 2, GoalType::ColoredBox}, {"256", 2, GoalType::ChickKnight}, {"29", 1, GoalType::Candy},
        {"230", 2, GoalType::Rabbit},      {"17", 5, GoalType::FireBalloon},  {"33", 1, GoalType::Moves, 5},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cell);
        // Nothing falls in afterwards, so the move must end without a landing.
        playSealed({each.cell}, R"({"6": {")" + std::to_string(toInt(each.goal)) + R"(": 9}})");
        for (int hit = 0; hit < each.hits; ++hit) {
            // Nothing may be counted before the last hit, so this is checked ahead of each one.
            EXPECT_EQ(reports_.collected[each.goal], 0);
            hammer({0, 0});
        }
        EXPECT_EQ(reports_.collected[each.goal], each.count);
        EXPECT_EQ(colors(), ".");
        EXPECT_GE(reports_.restings, each.hits);
    }
}

TEST_F(SimpleKindTest, AMatchHitsItsNeighboursOnceAndAColouredBoxOnlyInItsColour) {
    playSealed({"1 1 2 1", "211 1141 2141 #"});
    move({0, 3}, {0, 2});
    // The crate loses one layer. Of the two boxes, colour 1 goes with the match of 1s and colour 2
    // stays.
    EXPECT_EQ(at({1, 0})->getElementValue(), 1);
    EXPECT_NE(at({1, 1})->getElementType(), ElementType::ColoredBox);
    EXPECT_EQ(at({1, 2})->getElementType(), ElementType::ColoredBox);
}

TEST_F(SimpleKindTest, ACoconutStopsAStripeButNotTheSledgehammer) {
    // The stripe clears the 2 and is stopped by the coconut, so the 3 behind it survives.
    playSealed({"1001000 2 312 3"});
    hammer({0, 0});
    EXPECT_EQ(colors(), ". . x 3");
    board_->useBoosterAt(0, 0, BoosterType::Sledgehammer);
    settle();
    // The coconut has three layers and has taken two hits, so it is still there, but this time the
    // 3 is gone.
    EXPECT_EQ(colors(), ". . x .");
}

TEST_F(SimpleKindTest, ADrinkLeavesByAnExit) {
    playSealed({"01", "2"}, R"({"6": {"7": 1}})", {{{1, 0}, "2"}});
    // With the 2 gone the drink falls onto the exit tile.
    hammer({1, 0});
    EXPECT_EQ(colors(), ". / .");
    EXPECT_TRUE(level_->checkLevelGoals());
    EXPECT_EQ(level_->getElementCount(GeneratorType::Drink), 0);
}

TEST_F(SimpleKindTest, JamSpreadsAfterAMoveUnlessThatClearedSome) {
    playSealed({"1 1 2 1 3 113"});
    move({0, 3}, {0, 2});
    EXPECT_EQ(colors(), ". . . 2 x x");

    playSealed({"113 1 1 2 1 3 113"});
    move({0, 4}, {0, 3});
    // The match clears the jam at column 0, so the jam at the far end does not spread to the 3.
    EXPECT_EQ(colors(), ". . . . 2 3 x");
}

TEST_F(SimpleKindTest, ARabbitThatAMoveLeavesAloneCreepsBack) {
    playSealed({"1 1 2 1 # 230"});
    hammer({0, 5});
    // A blow of the hammer is not a move, so the rabbit stays at 1 until the swap.
    EXPECT_EQ(at({0, 5})->getElementValue(), 1);
    move({0, 3}, {0, 2});
    EXPECT_EQ(at({0, 5})->getElementValue(), 2);
}

TEST_F(SimpleKindTest, APawIsAStepForTheAnimal) {
    playSealed({"04 2 3 05", "# # # #", "1003 # # #"}, R"({"6": {"13": 1}, "a": ["0,0", "0,3"]})");
    hammer({2, 0});
    EXPECT_EQ(level_->getAnimalPathData()->getTilePointIndex(), 1);
}

TEST_F(SimpleKindTest, ASpawnedMirrorCountsAgainstItsCap) {
    play({"1", "2", "3"}, R"({"9": [{"SpawnID": 0, "Generators": [{"Type": 31, "Weight": 100, "MaxCount": 1}]}]})");
    // The first hit lets in a mirror, which uses up the cap of 1. The second lets in an ordinary
    // piece, and the mirror sinks to row 1.
    for (int hit = 0; hit < 2; ++hit) hammer({2, 0});
    EXPECT_EQ(at({1, 0})->getElementType(), ElementType::Mirror);
    EXPECT_EQ(at({0, 0})->getElementType(), ElementType::Item);
}

}  // namespace

}  // namespace plumvale
