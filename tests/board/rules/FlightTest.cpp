/*
 * Checks which cells a butterfly picks for the board's goals and what happens when butterflies and
 * windmills fly. The table test compares the ordered target list without starting a flight, while
 * the tests with flights let them run and read the board afterwards.
 */
#include "board/rules/specials/ButterflyTargets.h"
#include "support/BoardTest.h"

namespace plumvale {
namespace {

class FlightTest : public BoardTest {
protected:
    std::string targets(bool spreadCarpet = false) {
        std::string list;
        for (TilePoint cell : getButterflyTargetElements(*board_, spreadCarpet, ColorValue::Red)) {
            list += (list.empty() ? "" : " ") + cell.toString();
        }
        return list;
    }
};

TEST_F(FlightTest, TargetsServeTheGoals) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* json;
        std::map<TilePoint, std::string> tiles;
        const char* expected;
    };
    // In the circle of portals the drink at (0, 1) goes to (1, 1), through a portal to (1, 0),
    // down to (2, 0) and through the other portal back to (1, 0), where the walk must stop or it
    // would never end.
    const Case cases[] = {
        {"pieces of the goal's colour", {"1 2 3", "2 3 1"}, R"({"6": {"2": 5}})", {}, "0,1 1,0"},
        {"locked ones first", {"1 2 3", "112000 3 1"}, R"({"6": {"2": 5}})", {}, "1,0"},
        {"obstacle goals before colours", {"1 2 3", "2 111 1"}, R"({"6": {"2": 5, "35": 1}})", {}, "1,1"},
        {"a goal without targets is passed over", {"1 2 3", "3 4 1"}, R"({"6": {"2": 5, "35": 1}})", {}, "0,1"},
        {"the cloud over a crate", {"1 2 3", "2 111 1"}, R"({"6": {"35": 1}})", {{{1, 1}, "3||11_1"}}, "1,1"},
        {"pieces on water", {"1 2 3", "2 3 1"}, R"({"6": {"18": 1}})", {{{1, 2}, "3|3_1"}}, "1,2"},
        {"ice over a popsicle",
         {"1 2 3", "2 3 1"},
         R"({"6": {"11": 1}, "f": {"0,0": "1_1"}})",
         {{{1, 0}, "3|1_1"}, {{1, 2}, "3|1_1"}},
         "1,0"},
        {"what a drink must pass", {"1 0001 3", "2 3 1", "3 4 2"}, R"({"6": {"7": 1}})", {{{2, 1}, "2"}}, "1,1 2,1"},
        {"a circle of portals ends",
         {"1 0001 3", "2 3 1", "3 4 2"},
         R"({"6": {"7": 1}, "m": ["1,1|1,0", "2,0|1,0"]})",
         {},
         "1,1 1,0 2,0"},
        {"the colour of a blanket", {"1 2 3", "2 3 1"}, R"({"g": {"0,0": "4_3_1_1"}})", {}, "0,2 1,1"},
        {"without a goal, whatever is in the way", {"1 2 3", "2 212 1"}, "{}", {}, "1,1"},
    };
    for (const Case& c : cases) {
        playSealed(c.rows, c.json, c.tiles);
        EXPECT_EQ(targets(), c.expected) << c.what;
    }
}

TEST_F(FlightTest, AButterflyWithCarpetSeeksBareTiles) {
    playSealed({"1 2", "2 3"}, R"({"6": {"14": 4}})", {{{0, 0}, "3|2_1"}, {{0, 1}, "3|2_1"}, {{1, 0}, "3|2_1"}});
    // The other three cells already have carpet.
    EXPECT_EQ(targets(true), "1,1");
}

TEST_F(FlightTest, TwoFlightsNeverShareACloudAndOneWithoutATargetJustLeaves) {
    playSealed({"4001000 # 2"}, "{}", {{{0, 2}, "3||11_2"}});
    board_->markUseDoubleButterfly();
    hammer({0, 0});
    EXPECT_EQ(colors(), ". # 2");
    // One flight takes the cloud and the second must not aim at it too, so the cover outlasts the
    // pair.
    EXPECT_TRUE(at({0, 2})->isCovered());
}

TEST_F(FlightTest, AWindmillHitsItsTargetAndTheCellsAroundIt) {
    playSealed({"1006 # 2 3 4", "# # 3 5 2", "# # 4 2 3"}, R"({"6": {"5": 1}})");
    board_->useBoosterAt(0, 0, BoosterType::Hammer);
    player::wait(1.3);
    shoot("windmill");
    settle();
    // The windmill flies to the 5 at (1, 3) and clears it with its four neighbours. Then the 2
    // from (0, 2) drops to (1, 2) and slides into (2, 3), and the 4 from (0, 4) drops one cell.
    EXPECT_EQ(colors(), ". # . . . / # # . . 4 / # # 4 2 3");
    EXPECT_EQ(level_->getElementCount(GeneratorType::Windmill), 0);
}

}  // namespace
}  // namespace plumvale
