/*
 * Checks the height that `clearHeightFor` picks for a text, on a table of made-up rooms. The boxes
 * come in four lists, and the cases show which of them the text may cover when there is no room
 * for all.
 */
#include "game/guide/BubblePlacement.h"

#include <gtest/gtest.h>

namespace plumvale {
namespace {

// A room 100 high with a gap of 2, and a text 20 high standing at 50.
constexpr BubbleRoom kRoom{.floor = 0, .ceiling = 100, .gap = 2};
const Rect kText(0, 40, 50, 20);

TEST(BubblePlacement, TheTextMovesTheLeastThatLeavesWhatMattersInSight) {
    // The cell fills 44 to 54. Above it the middle would be 54 + 2 + 10 = 66, a move of 16; below
    // it 44 - 2 - 10 = 32, a move of 18. So the text goes up.
    const Rect cell(0, 44, 10, 10);
    const Rect low(0, 0, 10, 30);
    const Rect high(0, 70, 10, 30);
    const Rect skip(0, 64, 10, 36);
    // The flag turns false once a bar or something that must be seen is covered: with 0 to 85
    // taken, the text stands against the ceiling at 80 to 100 and still overlaps by 5.
    const struct {
        const char* what;
        std::vector<Rect> inSight;
        std::vector<Rect> bars;
        std::vector<Rect> makesWay;
        std::vector<Rect> ratherInSight;
        BubbleHeight height;
    } cases[] = {
        {"nothing in the way", {}, {}, {}, {}, {50, true}},
        {"the nearer side of a cell", {cell}, {}, {}, {}, {66, true}},
        {"between two", {low, high}, {}, {}, {}, {50, true}},
        {"above what fills the bottom", {Rect(0, 0, 10, 70)}, {}, {}, {}, {82, true}},
        {"closer than the gap rather than over",
         {Rect(0, 0, 10, 39), Rect(0, 60.5f, 10, 39.5f)},
         {},
         {},
         {},
         {50, true}},
        {"over what makes way", {Rect(0, 0, 10, 45)}, {}, {skip}, {}, {57, true}},
        {"off the board where there is room", {}, {}, {}, {Rect(0, 0, 10, 60)}, {72, true}},
        {"least over what must be seen", {Rect(0, 0, 10, 85)}, {}, {}, {}, {90, false}},
        // As a level's goals and moves at the top of a short screen, over the board's top rows.
        {"over the board rather than the bars", {}, {Rect(0, 45, 10, 55)}, {}, {Rect(0, 0, 10, 45)}, {33, true}},
        {"over the bars rather than what must be seen", {Rect(0, 0, 10, 75)}, {high}, {}, {}, {87, false}},
    };
    for (const auto& [what, inSight, bars, makesWay, ratherInSight, height] : cases) {
        const BubbleHeight placed = clearHeightFor(kText, {inSight, bars, makesWay, ratherInSight}, kRoom);
        EXPECT_NEAR(placed.middle, height.middle, 0.01f) << what;
        EXPECT_EQ(placed.isClear, height.isClear) << what;
    }
}

}  // namespace
}  // namespace plumvale
