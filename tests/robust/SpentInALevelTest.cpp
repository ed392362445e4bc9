#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "robust/Journey.h"

namespace plumvale {
namespace {

/// The first journey's answer to its second loss: more moves for 900 coins.
constexpr char kPlayOnWithCoins[] = "tap 900\nwait 3\n";

/// The first journey's player buys the pack, loses again and pays coins for more moves.
TEST(SpentInALevel, TheCoinsForMoreMovesStaySpentWhenTheGameIsKilledDuringThem) {
    const Journey journey;
    const std::string data = journey.freshCopy("killed");
    const ProgramRun played = runShell("./plumvale-drive " + journey.optionsFor(data),
                                       Journey::kUpToThePlayOn + kPlayOnWithCoins + "state\n");
    ASSERT_EQ(played.status, 0) << played.errors;
    const std::optional<Progress> playing = lastProgress(played.out);
    ASSERT_TRUE(playing);
    ASSERT_EQ(playing->coins, Journey::kCoinsAfterTheLevel) << "the pack's coins less the moves'";

    // The end of the script is the kill, in the middle of the moves bought.
    const std::optional<Progress> next = journey.relaunch(data);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->coins, Journey::kCoinsAfterTheLevel);
}

/// The swap, on the right of the level's bar, which the player has used up; its button, and the dialog's one swap.
constexpr int kUsedUpBooster = 6;
constexpr char kBuyOneSwap[] = "tap 329 54\nwait 2\ntap 800\nwait 2\n";
constexpr int kOneSwap = 800;

void useUpBooster(const std::string& data, int type) {
    editSave(data + "/Data/userdata.bin", [&](std::string& user) {
        const std::regex booster("(\"1\":" + std::to_string(type) + ",\"2\":)(\\d+)");
        std::smatch found;
        if (!std::regex_search(user, found, booster)) throw std::runtime_error("no such booster in the user file");
        user.replace(found.position(2), found.length(2), "0");
    });
}

/// In the moves bought, the player buys the booster that it has used up, and the game is killed before the level ends.
TEST(SpentInALevel, TheCoinsForABoosterBoughtDuringALevelStaySpentWhenTheGameIsKilledAfterIt) {
    JourneyPlan plan = Journey::purchaseAndChest();
    const auto chest = plan.prepare;
    plan.prepare = [chest](const std::string& data) {
        chest(data);
        useUpBooster(data, kUsedUpBooster);
    };
    const Journey journey(plan);
    const std::string data = journey.freshCopy("killed");
    const ProgramRun played = runShell("./plumvale-drive " + journey.optionsFor(data),
                                       Journey::kUpToThePlayOn + kPlayOnWithCoins + kBuyOneSwap + "state\n");
    ASSERT_EQ(played.status, 0) << played.errors;
    const std::optional<Progress> playing = lastProgress(played.out);
    ASSERT_TRUE(playing);
    ASSERT_EQ(playing->dialog, "null") << "the swap is bought and the level goes on";
    ASSERT_EQ(playing->coins, Journey::kCoinsAfterTheLevel - kOneSwap);

    const std::optional<Progress> next = journey.relaunch(data);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->coins, Journey::kCoinsAfterTheLevel - kOneSwap);
}

}  // namespace
}  // namespace plumvale
