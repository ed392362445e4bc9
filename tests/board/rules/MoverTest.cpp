/*
 * Plays small boards in which belts, moving tiles, UFOs and the animal act once a move has been
 * made, and checks where the pieces end up. The fixture puts a matchable island and a row of holes
 * on top, so a test's own rows start at row 2, and its JSON must use those shifted coordinates. A
 * test sets up a board, makes the one move on the island, and then reads the cells below. The belt
 * entry test steps the stage by hand, because it looks at a moment in the middle of the ride.
 */
#include "board/views/TilePositionUtil.h"
#include "board/views/elements/ElementNode.h"
#include "engine/scene/Stage.h"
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
    // Turns "1 1 2 1" into "1 1 1 2", a match of three in columns 0 to 2.
    void makeMove() { move({0, 3}, {0, 2}); }
    // The literal is used for its length alone. Its closing null, which std::size counts, stands
    // for the space after the last slash.
    std::string below() const { return colors().substr(std::size("1 1 2 1 / # # # # /")); }
};

TEST_F(MoverTest, ABeltCarriesPiecesRoundWithTheirLocksAndMatchesThem) {
    playBelowIsland({"3 114000 5 6"}, R"({"i": [["2,0", "2,3"]]})");
    makeMove();
    // Each piece shifts one cell to the right and the 6 comes round to the start; the lock travels
    // from column 1 to column 2 with its 4.
    EXPECT_EQ(below(), "6 3 4 5");
    EXPECT_TRUE(at({2, 2})->isLocked());

    playBelowIsland({"3 3 4 3"}, R"({"i": [["2,0", "2,3"]]})");
    makeMove();
    EXPECT_EQ(below(), ". . . 4");
}

TEST_F(MoverTest, APieceOffTheEndOfABeltComesBackFromBehindItsStart) {
    struct Case {
        const char* belt;
        TilePoint last;
        TilePoint first;
        /// Where it appears, in tiles from the first tile.
        Vec2 entry;
    };
    // A belt that rises brings it in from a whole tile below; the others from a quarter.
    const Case cases[] = {
        {R"(["4,0", "2,0"])", {2, 0}, {4, 0}, {0, -1}},
        {R"(["2,0", "4,0"])", {4, 0}, {2, 0}, {0, 0.25f}},
        {R"(["2,3", "2,0"])", {2, 0}, {2, 3}, {0.25f, 0}},
        {R"(["2,0", "2,3"])", {2, 3}, {2, 0}, {-0.25f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.belt);
        playBelowIsland({"3 4 5 6", "4 5 6 3", "5 6 3 4"}, std::string(R"({"i": [)") + c.belt + "]}");
        const Retained<ElementNode> piece = board_->getElementNode(c.last);
        const Vec2 first = TilePositionUtil::getTilePosition(c.first);
        swap({0, 3}, {0, 2});
        // The farthest from the first tile that it is seen on the way in, when it is placed to grow from there.
        Vec2 farthest = first;
        // Looks for the first frame in which the piece is small and near the first tile. The limit
        // of 1.5 tiles leaves out its shrinking at the last tile, which lies two or three tiles
        // away. If no frame fits, the offset stays zero and the checks below fail, as 0.25 is
        // beyond the tolerance of 0.15.
        while (!board_->isAtRest()) {
            Stage::step();
            if (piece->getScale() < 0.5f && (piece->getPosition() - first).length() < tileSize() * 1.5f) {
                farthest = piece->getPosition();
                break;
            }
        }
        settle();
        EXPECT_EQ(board_->getElementNode(c.first), piece.get());
        EXPECT_NEAR((farthest.x - first.x) / tileSize(), c.entry.x, 0.15);
        EXPECT_NEAR((farthest.y - first.y) / tileSize(), c.entry.y, 0.15);
    }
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
    // The 6 is still in place; a running belt would have brought the 5 here.
    EXPECT_EQ(at({2, 3})->getColorValue(), ColorValue::Orange);
}

TEST_F(MoverTest, MovingTilesFollowEachOtherAndATargetRidesOnlyOne) {
    playBelowIsland({"3 4 # 128"}, R"({"j": [{"Points": ["2,0", "2,1"]}, {"Points": ["2,1", "2,2"]}],
                                       "k": {"2,3": {"5": {"1": ["2,0"]}}}})");
    makeMove();
    EXPECT_EQ(at({2, 1})->getColorValue(), ColorValue::Yellow);
    EXPECT_EQ(at({2, 2})->getColorValue(), ColorValue::Green);
    EXPECT_EQ(level_->getTileDataAt(2, 0), nullptr);
    // The first path takes the target from (2, 0) to (2, 1). The second path starts there, but
    // must not carry it on to (2, 2).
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
    // Two paws are in the match, so the animal goes two tiles, from column 0 to the chest in
    // column 2. The 3 that it passes ends up behind it.
    playBelowIsland({"0004 3 0005 6"}, R"({"6": {"13": 1}, "a": ["2,0", "2,3"]})", {}, "1003 1003 2 1");
    makeMove();
    EXPECT_EQ(at({2, 2})->getElementType(), ElementType::Animal);
    EXPECT_EQ(at({2, 0})->getColorValue(), ColorValue::Yellow);
    EXPECT_EQ(reports_.collected[GoalType::Chest], 1);
}

TEST_F(MoverTest, TheAnimalSpendsAPawOnEachStageOfACrateAndWaitsBeforeABlanket) {
    playBelowIsland({"0004 211 3 0005"}, R"({"6": {"13": 1}, "a": ["2,0", "2,3"]})", {}, "1003 1003 2 1003");
    makeMove();
    // Three paws: two wear down the two stages of the crate, and the third is the step onto its
    // tile.
    EXPECT_EQ(at({2, 1})->getElementType(), ElementType::Animal);

    playBelowIsland({"0004 3 4 0005"}, R"({"6": {"13": 1}, "a": ["2,0", "2,3"], "g": {"2,2": "9_6_1_1"}})", {},
                    "1003 1003 2 1003");
    makeMove();
    // One paw of three is spent on reaching (2, 1). The other two are kept, and the board must
    // still come to rest.
    EXPECT_EQ(level_->getAnimalPathData()->getPawCount(), 2);
    EXPECT_GT(reports_.restings, 0);
}

}  // namespace
}  // namespace plumvale
