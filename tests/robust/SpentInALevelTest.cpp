#include <gtest/gtest.h>

#include "robust/Journey.h"

namespace plumvale {
namespace {

/// The first journey's player buys the pack, loses again and pays coins for more moves.
TEST(SpentInALevel, TheCoinsForMoreMovesStaySpentWhenTheGameIsKilledDuringThem) {
    const Journey journey;
    const std::string data = journey.freshCopy("killed");
    const ProgramRun played =
        runShell("./plumvale-drive " + journey.optionsFor(data), Journey::kUpToThePlayOn + "tap 900\nwait 3\nstate\n");
    ASSERT_EQ(played.status, 0) << played.errors;
    const std::optional<Progress> playing = lastProgress(played.out);
    ASSERT_TRUE(playing);
    ASSERT_EQ(playing->coins, Journey::kCoinsAfterTheLevel) << "the pack's coins less the moves'";

    // The end of the script is the kill, in the middle of the moves bought.
    const std::optional<Progress> next = journey.relaunch(data);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->coins, Journey::kCoinsAfterTheLevel);
}

}  // namespace
}  // namespace plumvale
