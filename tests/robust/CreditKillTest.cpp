#include <gtest/gtest.h>

#include "robust/Journey.h"
#include "robust/KilledJourney.h"

namespace plumvale {
namespace {

/// The first journey buys the rescue pack, and its success screen credits it a moment later, in the commit of the
/// order's record or in one soon after: a kill in either, while the game has the goods and the disk has not, finds the
/// order still with the store or waiting in the game.
TEST(CreditKills, BetweenAPurchasesCreditAndItsWriteLeaveTheOrderWithTheStoreAndPayItOnce) {
    const Journey journey;
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    KilledJourney kills(journey);
    const int order = kills.firstStep(1, putsTheOrderInPlace);
    const auto renames = [](const char* file) {
        return [file](const std::string& change) { return change.starts_with("rename ") && change.ends_with(file); };
    };
    const int recorded = kills.firstStep(order, renames("/Data/appdata.bin"));
    const int forgotten = kills.firstStep(
        order, [](const std::string& change) { return change.starts_with("remove ") && change.ends_with(".order"); });
    // The store forgets the order only once the game's record of it is on disk.
    ASSERT_LT(recorded, forgotten);
    const GameStep credit = kills.gameStepOf(kills.firstStep(order, renames("/Data/userdata.bin")));
    ASSERT_LE(credit.last, kills.stepCount());

    for (int step = order + 1; step <= credit.last; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const std::optional<Progress> next = kills.relaunchAfterKillAt(step);
        ASSERT_TRUE(next) << "the next launch failed";
        const bool paid = next->coins == start->coins + Journey::kCoinsAfterThePack;
        EXPECT_TRUE(paid || next->coins == start->coins) << describe(*next);
        // Paid, or waiting for a screen to credit it, and never both.
        EXPECT_EQ(int(paid) + next->pending, 1) << describe(*next) << ", " << next->pending << " pending";
        EXPECT_EQ(next->boosters, start->boosters + (paid ? 2 : 0));
    }
}

}  // namespace
}  // namespace plumvale
