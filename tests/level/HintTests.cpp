/*
 * Checks which moves a Level suggests to the player, in what order, and how the shape probes
 * behind such suggestions read the board. Most tests build a small board from rows of cell codes
 * and compare the hints, written as text, with an expected list. The probes are called directly
 * with a cell, a colour and a direction of movement, and they fill a list with the pieces that
 * would take part. A board that scrolls must have its moves checked again before its hints are
 * read.
 */
#include <gtest/gtest.h>

#include "level/hints/MatchHint.h"
#include "support/Levels.h"

namespace plumvale {
namespace {

/// Each possible move in the order offered, as "from>to", with "=" and the special that it makes.
std::vector<std::string> movesOf(Level* level) {
    std::vector<std::string> moves;
    // Each getMatchHint call moves on to the next hint, so calling it as often as the count says
    // lists them once each. With a single hint it keeps returning that one.
    for (int i = 0; i < level->getMatchHintsCount(); ++i) {
        const MatchHint* hint = level->getMatchHint();
        // A move that makes no special has effect 0, and then the "=" part is left out.
        const int made = toInt(hint->getNewEffectType());
        moves.push_back(hint->getMatchElement()->getTilePoint().toString() + '>' +
                        hint->getExchangeElement()->getTilePoint().toString() +
                        (made ? '=' + std::to_string(made) : ""));
    }
    return moves;
}

TEST(Hints, OnlyTheBestKindOfMoveIsOffered) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> moves;
        const char* extra = "{}";
    };
    // In "three", the 1 at column 3 swaps with the 2 and completes three in a row. A chained
    // piece, 111000, cannot be moved but still counts in a match. Better kinds push out weaker
    // ones: the rainbow is offered only when no plain move exists. Two neighbouring specials are
    // listed from one side only, not again as the reverse swap.
    const Case cases[] = {
        {"three", {"1 1 2 1"}, {"0,3>0,2"}},
        {"behind a wall", {"1 1 2 1"}, {}, R"({"b": {"0,3": "11"}})"},
        {"chained", {"1 1 2 111000"}, {}},
        {"a chained piece still matches", {"111000 1 2 1"}, {"0,3>0,2"}},
        {"with an obstacle that falls", {"1 1 01 1"}, {"0,3>0,2"}},
        {"with one that does not", {"1 1 111 1"}, {}},
        {"four, moving up", {"1 1 2 1", "# # 1 #"}, {"1,2>0,2=2"}},
        {"four, moving sideways", {"1 #", "2 1", "1 #", "1 #"}, {"1,1>1,0=1"}},
        {"five", {"1 1 2 1 1", "# # 1 # #"}, {"1,2>0,2=5"}},
        {"five and one", {"# # 1 # #", "1 111000 2 111000 1", "# # 111000 # #"}, {"0,2>1,2=6"}},
        {"corner", {"1 # #", "1 # #", "2 111000 1", "1 # #"}, {"3,0>2,0=3"}},
        {"square", {"1 1 #", "1 2 1"}, {"1,2>1,1=4"}},
        {"two specials, once, before a special to make",
         {"1 1 # 1003000 3004000", "1 2 1 # #"},
         {"0,3>0,4", "1,2>1,1=4"}},
        {"a rainbow when there is nothing else", {"5001000 2 # 01 5001000"}, {"0,0>0,1"}},
        {"a plain move before a rainbow", {"5001000 2 # 1 1 2 1"}, {"0,6>0,5"}},
        {"a match that fires a special first", {"1 1 2 1 # 3 1003000 2 3"}, {"0,8>0,7", "0,3>0,2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(movesOf(levelFromRows(c.rows, c.extra)), c.moves) << c.name;
}

TEST(Hints, ATallBoardOffersOnlyWhatIsInTheWindow) {
    std::vector<std::string> rows(8, "111");
    rows.insert(rows.end(), {"1", "1", "2", "1"});
    Level* level = levelFromRows(rows, R"({"10": "5"})");
    EXPECT_EQ(level->getMatchHintsCount(), 0);
    level->scrollToNexIndex();
    EXPECT_EQ(level->getScrollRow(), 3);
    // The hints are gathered anew for the window, which now shows rows 3 to 11 and so has the
    // whole line of 1s in it.
    level->checkMovable();
    EXPECT_EQ(movesOf(level), std::vector<std::string>{"11,0>10,0"});
    EXPECT_EQ(level->getMatchHint(), level->getMatchHint());
}

TEST(Hints, TheOutlineRunsClockwiseFromAnyStart) {
    // The wall keeps the piece at (2, 1) from moving up into the gap, so the square is made by the
    // one from (1, 2).
    const MatchHint* hint =
        levelFromRows({"1 1 # #", "1 2 1 #", "# 1 # #"}, R"({"b": {"2,1": "1100"}})")->getMatchHint();
    // These are corners of the grid, not cells: (r, c) is the top left corner of that cell. They
    // surround the five cells (0, 0), (0, 1), (1, 0), (1, 1) and (2, 1).
    const TilePoints expected = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {2, 1}, {2, 0}, {1, 0}};
    for (int start = 0; start < 50; ++start) {
        TilePoints outline = hint->calculateMatchingArea();
        // The outline may begin at any corner, so it is turned until the smallest comes first.
        // Turning keeps the sense, so an anticlockwise outline would still fail.
        std::rotate(outline.begin(), std::ranges::min_element(outline), outline.end());
        ASSERT_EQ(outline, expected);
    }
}

TEST(Hints, ShapeProbesTurnWithTheMove) {
    const Level* level = levelFromRows({"2 1 2", "2 1 1", "1 3 1", "2 1 2"});
    ElementList pieces;
    // Cell (2, 1) holds another colour; the colour passed in stands for the piece that moves
    // there. Moving up, it meets two reds above and one on either side, which makes four without
    // itself.
    EXPECT_TRUE(level->checkBombEffectMatchable(2, 1, ColorValue::Red, MatchDirection::Up, pieces));
    EXPECT_EQ(pieces.size(), 4u);
    EXPECT_FALSE(level->checkBombEffectMatchable(2, 1, ColorValue::Red, MatchDirection::Down, pieces));
    EXPECT_TRUE(pieces.empty());
    EXPECT_TRUE(level->checkRowColEffectMatchable(2, 1, ColorValue::Red, MatchDirection::Right, pieces));
    EXPECT_FALSE(level->checkRainbowEffectMatchable(2, 1, ColorValue::Red, MatchDirection::Right, pieces));
    EXPECT_TRUE(level->checkButterflyEffectMatchable(2, 1, ColorValue::Red, MatchDirection::Up, pieces));
    // The square uses the cells above and to the right; the red on the left is an extra piece and
    // comes last.
    EXPECT_EQ(pieces.back()->getTilePoint(), TilePoint(2, 0));
    EXPECT_TRUE(level->checkNormalMatchable(2, 1, ColorValue::Red, MatchDirection::Up, pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->getTilePoint(), TilePoint(1, 1));
    EXPECT_EQ(pieces[1]->getTilePoint(), TilePoint(0, 1));
    EXPECT_FALSE(level->checkNormalMatchable(2, 1, ColorValue::Red, MatchDirection::None, pieces));
}

TEST(Hints, AColouringNeedsItsFiveInTheOrderOfTheProbe) {
    struct Case {
        std::vector<std::string> rows;
        MatchDirection move;
        std::size_t found;
    };
    // Moving up needs the piece just above and two on either side. The second one above is
    // optional, which is why the first case finds six and the second five.
    const Case kCases[] = {
        {{"2 2 1 2 2", "2 2 1 2 2", "1 1 3 1 1"}, MatchDirection::Up, 6},
        {{"2 2 2 2 2", "2 2 1 2 2", "1 1 3 1 1"}, MatchDirection::Up, 5},
        // Five of the six are there, but the probe stops at the first that is not.
        {{"2 2 1 2 2", "2 2 1 2 2", "1 1 3 2 1"}, MatchDirection::Up, 0},
        {{"2 2 1 2 2", "2 2 1 2 2", "1 1 3 1 1"}, MatchDirection::Left, 0},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.rows.back() + " " + std::to_string(toInt(test.move)));
        const Level* level = levelFromRows(test.rows);
        // Whatever the list held before goes.
        ElementList pieces;
        // This stale entry would leave a size of 1 in the failing cases if the probe did not empty
        // the list first.
        pieces.emplace_back(level->getElementDataAt({0, 0}));
        EXPECT_EQ(level->checkColoringEffectMatchable(2, 2, ColorValue::Red, test.move, pieces), test.found > 0);
        EXPECT_EQ(pieces.size(), test.found);
    }
}

}  // namespace
}  // namespace plumvale
