// A purchase that the store completes while a hub cannot take it, by touch through the driver: behind a dialog, or
// behind a screen pushed over the hub, it waits, and is credited and thanked for once the hub is in front again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// What the player has in front when the store completes the purchase, and how it gets there from the hub on which
/// the purchase was made.
struct Behind {
    const char* name;
    int level;
    /// From the map to the hub, and the hub.
    const char* toTheHub;
    const char* hub;
    const char* open;
    const char* scene;
    const char* dialog;
};

constexpr char kMap[] = "MainMenuLayer";
constexpr char kMergeBoard[] = "MergeGameLayer";
constexpr char kToTheMergeBoard[] = "tap MergeMenuItem\nuntil MergeGameLayer 10\nhome 30\n";

/// The season pass opens past level 40.
const std::vector<Behind> kBehind = {
    {"Settings", 30, "", kMap, "tap MainSettingsMenuItem\nuntil SettingsAlert 10\n", kMap, "\"SettingsAlert\""},
    {"EnergyStore", 30, "", kMap, "tap MainEnergyPanel\nuntil MergeEnergyStoreAlert 10\n", kMap,
     "\"MergeEnergyStoreAlert\""},
    {"Wheel", 30, "", kMap, "tap VideoSpinMenuItem\nuntil VideoSpinAlert 10\n", kMap, "\"VideoSpinAlert\""},
    {"SeasonPass", 50, "", kMap, "tap TreasureSeasonMenuItem\nuntil TreasureSeasonMainLayer 10\n",
     "TreasureSeasonMainLayer", "null"},
    {"MergeStore", 30, kToTheMergeBoard, kMergeBoard, "tap MainShopMenuItem\nuntil MergeStoreAlert 10\n", kMergeBoard,
     "\"MergeStoreAlert\""},
};

/// The store holds the coin pack back for a few seconds, while the player closes the coin store and goes on.
constexpr char kHost[] = R"({"adverts": {"available": false}, "store": {"purchases": ["pending"], "pendingSeconds": 6},
                             "remoteConfig": {"iap_special_offer_enable": false}})";
constexpr char kBuyAndClose[] = "tap Common/icon_coins_1.png\nwait 1\ntap $1.99\nwait 2\nhome 30\n";
constexpr int kPackCoins = 1000;

std::string sceneAndDialog(const std::string& state) {
    return state.substr(0, state.find(", \"level\""));
}

class CreditInFront : public testing::TestWithParam<Behind> {};

TEST_P(CreditInFront, APurchaseCompletedBehindItIsCreditedAndThankedForOnceTheHubIsBack) {
    const Behind& behind = GetParam();
    const engine::TemporaryFolder folder;
    const std::string script = "level " + std::to_string(behind.level) + "\nback\nuntil MainMenuLayer\nhome 60\n" +
                               behind.toTheHub + kBuyAndClose + behind.open + "wait 8\nstate\nback\nwait 2\nstate\n";
    const ProgramRun run =
        drive(script, "--host " + folder.write("host.json", kHost) + " --data " + folder.path("data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 2u) << run.out;

    // Paid for, but nothing in front can show it: it waits.
    EXPECT_EQ(sceneAndDialog(states[0]),
              std::string(R"({"scene": ")") + behind.scene + R"(", "dialog": )" + behind.dialog);
    EXPECT_EQ(stateNumber(states[0], "pending"), 1);
    EXPECT_EQ(stateNumber(states[0], "coins"), 0);

    EXPECT_EQ(sceneAndDialog(states[1]),
              std::string(R"({"scene": ")") + behind.hub + R"(", "dialog": "PurchaseSuccessLayer")");
    EXPECT_EQ(stateNumber(states[1], "pending"), 0);
    EXPECT_EQ(stateNumber(states[1], "coins"), kPackCoins);
}

INSTANTIATE_TEST_SUITE_P(Screens, CreditInFront, testing::ValuesIn(kBehind),
                         [](const testing::TestParamInfo<Behind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
