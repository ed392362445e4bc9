#include <gtest/gtest.h>

#include "robust/Journey.h"
#include "support/Program.h"

namespace plumvale {
namespace {

/// The first journey's player leaves with the star chest's card on show, after what `beforeLeaving` does there, and
/// the system ends the app in the background. The next launch opens the chest from the map and claims it.
int coinsAfterLeavingTheChest(const Journey& journey, const std::string& name, const std::string& beforeLeaving) {
    const std::string data = journey.freshCopy(name);
    const std::string upToTheCard = Journey::kUpToThePlayOn + "tap 900\nwait 3\nautoplay\n" + Journey::kToTheOpenChest;
    const ProgramRun left =
        runShell("./plumvale-drive " + journey.optionsFor(data), upToTheCard + beforeLeaving + "background\n");
    EXPECT_EQ(left.status, 0) << left.errors;

    const ProgramRun back =
        runShell("./plumvale-drive " + journey.optionsFor(data),
                 "wait 3\nhome 30\ntap StarChestMenuItem\nuntil StarChestClaimAlert\nwait 2\ntap Open\nwait 4\n"
                 "tap Claim\nwait 3\nhome 30\nstate\n");
    EXPECT_EQ(back.status, 0) << back.errors;
    const std::optional<Progress> progress = lastProgress(back.out);
    EXPECT_TRUE(progress) << back.out;
    return progress ? progress->coins : 0;
}

TEST(ChestVideo, WatchedBeforeThePlayerLeftPaysItsCoinsOnceAtTheNextLaunchsClaim) {
    const Journey journey;
    const int unwatched = coinsAfterLeavingTheChest(journey, "unwatched", "");
    const int watched = coinsAfterLeavingTheChest(journey, "watched", "tap Free coins\nwait 6\n");
    EXPECT_GT(watched, unwatched) << "the video's coins were lost with the app";
    // As much as a player who stays and claims has.
    EXPECT_EQ(watched, Journey::kCoinsAtTheEnd);
}

}  // namespace
}  // namespace plumvale
