#include <gtest/gtest.h>

#include "robust/Journey.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

/// Plays like a monkey from a player who has reached the level, then looks for the way back to play.
class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, NeverCrashesOrLeaksAndLeavesAWayBackToPlay) {
    // In rounds, as a player whose game is closed now and then and who comes back.
    constexpr int kRounds = 4;
    const int seconds = settingFromEnvironment("SOAK_MONKEY_SECONDS", 120) / kRounds;
    const engine::TemporaryFolder folder;
    const auto optionsFor = [&](int seed) {
        return " --seed " + std::to_string(seed) + " --data " + folder.path("data");
    };
    ASSERT_EQ(runShell("./plumvale-drive" + optionsFor(1), "level " + std::to_string(GetParam()) + "\n").status, 0);

    for (int round = 0; round < kRounds; ++round) {
        const ProgramRun run = runShell("./plumvale-drive" + optionsFor(GetParam() + round),
                                        "monkey " + std::to_string(seconds) + "\nhome 120\nstate\n");
        EXPECT_EQ(run.status, 0) << "round " << round << ": " << run.errors;
    }
    const ProgramRun last = runShell("./plumvale-drive" + optionsFor(GetParam()), "home 120\nstate\n");
    EXPECT_EQ(last.status, 0) << last.errors;
    EXPECT_TRUE(lastProgress(last.out)) << last.out;
}

INSTANTIATE_TEST_SUITE_P(Level, Monkey, testing::Values(1, 30, 200, 3050), testing::PrintToStringParamName());

}  // namespace
}  // namespace plumvale
