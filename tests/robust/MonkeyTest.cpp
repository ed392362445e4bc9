#include <gtest/gtest.h>

#include "robust/Journey.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

/// Plays like a monkey from a player who has reached the level, then looks for the way back to play.
class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, NeverCrashesOrLeaksAndLeavesAWayBackToPlay) {
    const int seconds = settingFromEnvironment("SOAK_MONKEY_SECONDS", 120);
    const engine::TemporaryFolder folder;
    const std::string options = "--seed " + std::to_string(GetParam()) + " --data " + folder.path("data");
    ASSERT_EQ(runShell("./plumvale-drive " + options, "level " + std::to_string(GetParam()) + "\n").status, 0);

    const ProgramRun run =
        runShell("./plumvale-drive " + options, "monkey " + std::to_string(seconds) + "\nhome 120\nstate\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(lastProgress(run.out)) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Level, Monkey, testing::Values(1, 30, 200, 3050), testing::PrintToStringParamName());

}  // namespace
}  // namespace plumvale
