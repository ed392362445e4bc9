/*
 * Checks which special a match makes, where it appears and what it scores, first for swaps and
 * then for patches handed to checkWithElementNode(). Four across make a Column and four down a
 * Row. The later tests cover matches that must wait and matches of specials or locked pieces.
 */
#include "board/rules/shared/Steps.h"
#include "board/views/elements/ElementNode.h"
#include "support/BoardTest.h"

namespace plumvale {

namespace {

using MatchTest = BoardTest;
using enum EffectType;

TEST_F(MatchTest, EveryShapeOfASwapMakesItsSpecialOnTheMovedPiecesCell) {
    struct Case {
        std::vector<std::string> rows;
        TilePoint from;
        EffectType special;
        // Points per piece grow with the special: a plain three is 3 x 20 = 60, four in a line or
        // a square 4 x 30 = 120, a bomb of five 5 x 40 = 200 and a colouring of seven 7 x 50 =
        // 350.
        int score;
    };
    // Each moves a piece onto (2, 2).
    const Case cases[] = {
        {{"- - - - -", "- - - - -", "- 1 - 1 -", "- - 1 - -"}, {3, 2}, None, 60},
        {{"- - - - -", "- - - - -", "1 1 - 1 -", "- - 1 - -"}, {3, 2}, Column, 120},
        {{"- - 1 - -", "- - 1 - -", "- - - 1 -", "- - 1 - -"}, {2, 3}, Row, 120},
        {{"- - 1 - -", "- - 1 - -", "1 1 - - -", "- - 1 - -"}, {3, 2}, Bomb, 200},
        {{"- - 1 - -", "- - 1 - -", "1 1 - 1 -", "- - 1 - -"}, {3, 2}, Bomb, 240},
        {{"- - - - -", "- 1 1 - -", "- 1 - - -", "- - 1 - -"}, {3, 2}, Butterfly, 120},
        {{"- - - - -", "- - 1 - -", "- 1 - 1 1", "- - - - -"}, {1, 2}, Column, 120},
        {{"- - - - -", "- - - - -", "- 1 - 1 1", "- - 1 1 -"}, {2, 1}, Butterfly, 150},
        {{"- - - - -", "- - - - -", "1 1 - 1 1", "- - 1 - -"}, {3, 2}, Rainbow, 200},
        {{"- - 1 - -", "- - 1 - -", "1 1 - 1 1", "- - 1 - -"}, {3, 2}, Coloring, 350},
    };
    for (const Case& each : cases) {
        playSealed(filled(each.rows));
        SCOPED_TRACE(colors());
        swap(each.from, {2, 2});
        nextHits();
        // Retained so that the piece can still be asked after the board has let it go.
        const Retained<ElementData> born = at({2, 2});
        EXPECT_EQ(level_->getScore(), each.score);
        EXPECT_EQ(born->getEffectType(), each.special);
        settle();
        EXPECT_EQ(born->isStatusCleared(), each.special == None);
    }
}

TEST_F(MatchTest, ACascadeCarvesTheStrongestShapeOutOfThePatch) {
    struct Case {
        std::vector<std::string> rows;
        TilePoint landed;
        const char* hits;
        TilePoint centre;
        EffectType special;
    };
    // A run of six gives up five cells and keeps the sixth, and a patch of two by three makes a
    // butterfly from a square plus the third piece of its top row. The plus makes just a plain
    // three.
    const Case cases[] = {
        {{"1 1 1", "- - 1", "- - 1"}, {0, 0}, "x x x / - - x / - - x", {0, 2}, Bomb},
        {{"- 1 -", "1 1 1", "- 1 -"}, {1, 1}, "- - - / x x x / - - -", {1, 1}, None},
        {{"1 1 1 1"}, {0, 0}, "x x x x", {0, 1}, Column},
        {{"1", "1", "1", "1"}, {3, 0}, "x / x / x / x", {2, 0}, Row},
        {{"1 1 1 1 1 1"}, {0, 0}, "x x x x x -", {0, 2}, Rainbow},
        {{"1 1 1 1 1", "- - 1 - -"}, {1, 2}, "x x x x x / - - x - -", {0, 2}, Coloring},
        {{"1 1 1", "1 1 1"}, {0, 0}, "x x x / x x -", {0, 0}, Butterfly},
    };
    for (const Case& each : cases) {
        playSealed(filled(each.rows));
        SCOPED_TRACE(colors());
        EXPECT_TRUE(checkWithElementNode(*board_, board_->getElementNode(each.landed)));
        EXPECT_EQ(nextHits(), each.hits);
        EXPECT_EQ(at(each.centre)->getEffectType(), each.special);
    }
}

TEST_F(MatchTest, AMatchWaitsForAPieceThatIsStillFalling) {
    playSealed({"1 1 1"});
    at({0, 2})->setMoveStatus(MoveStatus::Falling);
    EXPECT_FALSE(checkWithElementNode(*board_, board_->getElementNode(0, 0)));
    // The refused check must leave the resting pieces untouched, so that they can still match
    // later.
    EXPECT_TRUE(at({0, 1})->isStatusMatchable(true));
}

TEST_F(MatchTest, AMatchOfSpecialsLeavesItsNewSpecialBehindThemAndOneOfLockedPiecesNone) {
    playSealed({"2001000 2001000 2001000 2001000"});
    board_->checkDidRepairElementNodes();
    settle();
    // The new special at (0, 1) outlasts the blasts of the four that made it.
    EXPECT_EQ(text(), "7000,2001000,7000,7000\n");

    playSealed({"211000 211000 211000 211000"});
    checkWithElementNode(*board_, board_->getElementNode(0, 0));
    // The match takes one layer of lock from each piece, 211000 to 111000, and makes no special.
    EXPECT_EQ(text(), "111000,111000,111000,111000\n");
}

}  // namespace

}  // namespace plumvale
