#include <gtest/gtest.h>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// The way home is the way a player who wants to go on takes: it never loses a level that it finds in play.
class WayHome : public testing::TestWithParam<int> {};

/// Levels of the package, each with other goals, that the bot wins. From the win of level 10 on, the map points out the
/// merge game first; the way home taps on past it and stays on the map.
constexpr int kWonLevels[] = {10, 15, 20, 33, 40, 46, 50, 56, 70, 75, 85, 90};

TEST_P(WayHome, FromTheMomentTheGoalsAreMetKeepsTheWinAndItsLives) {
    const int level = GetParam();
    // The bot stops as soon as the goals are booked, while the last pieces still fly to their counters.
    const ProgramRun run = drive("level " + std::to_string(level) + "\nautoplay\nhome 60\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.out.starts_with("won\n")) << run.out;
    const std::string home = R"({"scene": "MainMenuLayer", "dialog": null, "level": )" + std::to_string(level + 1) +
                             R"(, "coins": 0, "lives": 5,)";
    EXPECT_NE(run.out.find(home), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, WayHome, testing::ValuesIn(kWonLevels));

TEST(WayHomeFromAQuitDialog, PlaysOn) {
    // At once, while the dialog still comes in and takes no back key.
    const ProgramRun run = drive("level 15\nmove\nback\nhome 30\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.out.find(R"({"scene": "GameLayer", "dialog": null, "level": 15, "coins": 0, "lives": 5,)"),
              std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace plumvale
