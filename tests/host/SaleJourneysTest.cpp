// The dated sales by touch from the level map, through the driver: each run is a launch, and the store says yes
// unless a test scripts otherwise.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Files.h"
#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

bool shows(const std::string& state, const std::string& dialog) {
    return state.find(R"("dialog": )" + dialog + ",") != std::string::npos;
}

std::string dialog(const std::string& name) {
    return '"' + name + '"';
}

int coinsIn(const std::string& state) {
    const std::string key = R"("coins": )";
    return std::stoi(state.substr(state.find(key) + key.size()));
}

/// What the last `tree` printed.
std::string lastTree(const std::string& out) {
    const std::size_t at = out.rfind("Scene [");
    return at == std::string::npos ? std::string() : out.substr(at);
}

/// A chain of the endless sale as the configuration lays it out, a letter a cell: f is free, $ is sold.
struct EndlessChain {
    std::string_view cells;
    /// What all its cells pay together.
    int coins;
};

/// Both chains sell product 71 to 78 in turn, eight cells in all.
constexpr EndlessChain kSixCells{
    "ff$"
    "fff$"
    "fff$"
    "fff$"
    "fff$"
    "fff$"
    "fff$"
    "fff$"
    "fff",
    66330};
constexpr EndlessChain kThreeCells{
    "f$"
    "ff$"
    "ff$"
    "ff$"
    "ff$"
    "ff$"
    "ff$"
    "ff$"
    "ff",
    64830};
constexpr int kEndlessProducts = 8;

/// Takes every cell of the chain in turn, as the dialog shows it: the free ones by their button, the sold ones by
/// their price and the result's OK, after which the cell is claimed. Only the current cell's button is open, and a
/// claimed cell has none.
std::string playThrough(const EndlessChain& chain) {
    std::string script;
    for (const char cell : chain.cells) {
        script += cell == '$' ? "tap CommonIAPItem\nwait 3\ntap OK\nwait 2\n" : "tap StoreFreeItem\nwait 1.5\n";
    }
    return script;
}

/// A launch later on the day of the journeys.
constexpr char kThatEvening[] = "--seed 1 --time 2026-12-26T18:00:00Z";

class SaleJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script, const std::string& options = "--seed 1") const {
        return drive(script, options + " --host " + host_ + " --data " + folder_.path("data"));
    }
    /// What the host wrote during the last launch.
    std::string hostLog() const { return engine::Files::readText(folder_.path("data/host.log")).value_or(""); }
    void setHost(const std::string& json) { folder_.write("host.json", json); }
    /// Launched again that evening, the player has the coins, the sale's button stays away and nothing is paid again.
    void expectKeptAtTheNextLaunch(const std::string& button, int coins) const {
        const ProgramRun again = launch("until MainMenuLayer\nhome 30\nstate\ntree\n", kThatEvening);
        ASSERT_EQ(again.status, 0) << again.errors;
        const std::vector<std::string> states = statesOf(again.out);
        ASSERT_EQ(states.size(), 1u) << again.out;
        EXPECT_EQ(coinsIn(states[0]), coins) << states[0];
        EXPECT_EQ(lastTree(again.out).find(button + " ["), std::string::npos) << button;
        EXPECT_EQ(hostLog().find("pay "), std::string::npos) << "nothing is credited twice";
    }

    const engine::TemporaryFolder folder_;
    const std::string host_ =
        folder_.write("host.json", R"({"store": {"purchases": ["completed"]}, "adverts": {"available": false}})");
};

TEST_F(SaleJourney, TheChristmasSaleIsBoughtFromItsButtonAndPaysOnceAndItsButtonGoes) {
    const ProgramRun run = launch(
        // From level 10 the map opens the sale by itself, once a day; the player leaves it for now.
        "level 20\nback\nuntil MainMenuLayer\nreach EarlyHolidaySaleAlert 30\nwait 1\nstate\nback\nwait 2\n"
        "home 30\nstate\ntap HolidaySaleItem\nuntil EarlyHolidaySaleAlert\nwait 1\ntap Common/buttonBg_1_1.png\n"
        "wait 3\nstate\ntap Claim\nwait 3\nhome 30\nstate\ntree\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 4u) << run.out;
    EXPECT_TRUE(shows(states[0], dialog("EarlyHolidaySaleAlert"))) << states[0];
    EXPECT_EQ(coinsIn(states[1]), 0) << states[1];
    EXPECT_TRUE(shows(states[2], dialog("PurchaseSuccessLayer"))) << "the dialog closed on its purchase: " << states[2];
    constexpr int kBundleCoins = 2200;
    EXPECT_EQ(coinsIn(states[3]), kBundleCoins) << states[3];
    EXPECT_EQ(lastTree(run.out).find("HolidaySaleItem ["), std::string::npos) << "a bought single sale is over";
    const std::string log = hostLog();
    EXPECT_EQ(occurrences(log, "pay "), 1u) << log;
    EXPECT_EQ(occurrences(log, "pay plumvale.holiday_single_1 "), 1u) << log;

    expectKeptAtTheNextLaunch("HolidaySaleItem", kBundleCoins);
}

TEST_F(SaleJourney, AWeekendSaleForAPlayerWhoNeverPaidIsDeclinedThenBoughtOnceFromItsButton) {
    setHost(R"({"store": {"purchases": ["cancelled", "completed"]}, "adverts": {"available": false}})");
    // On the default Saturday the map opens the weekend's design after the daily bonus and the Christmas sale.
    const ProgramRun run = launch(
        "level 20\nback\nuntil MainMenuLayer\nreach WeekendSaleAlert_Single 30\nwait 1\nstate\n"
        // The store's card is declined, and then the dialog.
        "tap CommonIAPItem\nwait 3\nstate\ntap OK\nwait 1\nback\nwait 2\nhome 30\nstate\ntree\n"
        "tap WeekendSaleItem\nuntil WeekendSaleAlert_Single\nwait 1\ntap CommonIAPItem\nwait 3\nstate\n"
        "tap Claim\nwait 3\nhome 30\nstate\ntree\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 5u) << run.out;
    EXPECT_TRUE(shows(states[0], dialog("WeekendSaleAlert_Single"))) << states[0];
    EXPECT_TRUE(shows(states[1], dialog("PurchaseAlert"))) << "cancelled, inside the dialog: " << states[1];
    EXPECT_EQ(coinsIn(states[2]), 0) << states[2];
    const std::string declined = lastTree(run.out.substr(0, run.out.find(states[3])));
    EXPECT_NE(declined.find("WeekendSaleItem ["), std::string::npos) << "a declined sale stays on the map";
    EXPECT_TRUE(shows(states[3], dialog("PurchaseSuccessLayer"))) << states[3];
    constexpr int kNewcomersBundleCoins = 1800;
    EXPECT_EQ(coinsIn(states[4]), kNewcomersBundleCoins) << states[4];
    EXPECT_EQ(lastTree(run.out).find("WeekendSaleItem ["), std::string::npos) << "the bought sale is over";
    const std::string log = hostLog();
    EXPECT_EQ(occurrences(log, "pay "), 1u) << log;
    EXPECT_EQ(occurrences(log, "pay plumvale.weekend_1 "), 1u) << "the newcomer's bundle, 2001: " << log;

    expectKeptAtTheNextLaunch("WeekendSaleItem", kNewcomersBundleCoins);
}

/// Waits for the chain to open the endless sale, plays it through without closing it, and goes home.
std::string endlessJourney(const EndlessChain& chain, const std::string& start) {
    return start + "reach EndlessSaleAlert 60\nwait 2\nstate\ntree\n" + playThrough(chain) +
           "state\nback\nwait 2\nhome 30\nstate\ntree\n";
}

/// Checks one run of `endlessJourney`: every cell paid once, the dialog open to the end, then its button gone.
void expectPlayedThrough(const ProgramRun& run, const EndlessChain& chain, const std::string& log) {
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 3u) << run.out;
    EXPECT_TRUE(shows(states[0], dialog("EndlessSaleAlert"))) << states[0];
    EXPECT_TRUE(shows(states[1], dialog("EndlessSaleAlert"))) << states[1];
    EXPECT_EQ(coinsIn(states[1]) - coinsIn(states[0]), chain.coins) << states[1];
    EXPECT_EQ(coinsIn(states[2]), coinsIn(states[1])) << states[2];
    EXPECT_EQ(lastTree(run.out).find("EndlessSaleItem"), std::string::npos) << "the finished sale's button goes";
    EXPECT_EQ(occurrences(log, "pay plumvale.endless_"), static_cast<std::size_t>(kEndlessProducts)) << log;
}

class EndlessSaleJourney : public SaleJourney {
protected:
    EndlessSaleJourney() {
        setHost(R"({"store": {"purchases": ["completed"]}, "adverts": {"available": false},
                    "remoteConfig": {"ab_test_endless_sale": 1}})");
    }
};

TEST_F(EndlessSaleJourney, BothChainsArePlayedToTheirEndsAndEveryCellPaysOnce) {
    // The Saturday's chance draws the six cells; near the end the bought cell stands third and is claimed there.
    const ProgramRun six = launch(endlessJourney(kSixCells, "level 50\nback\nuntil MainMenuLayer\n"));
    expectPlayedThrough(six, kSixCells, hostLog());
    EXPECT_NE(six.out.find("EndlessSaleAlert/button_close_1.png"), std::string::npos);

    // The next week brings the other chain.
    const ProgramRun three =
        launch(endlessJourney(kThreeCells, "until MainMenuLayer\n"), "--seed 1 --time 2026-12-28T12:00:00Z");
    expectPlayedThrough(three, kThreeCells, hostLog());
    EXPECT_NE(three.out.find("EndlessSaleAlert/button_close_2.png"), std::string::npos);
}

TEST_F(EndlessSaleJourney, TheMayEditionOfTheThreeCellsIsPlayedToItsEnd) {
    // The chance under which a player at level 50 is given the three cells rather than the six.
    constexpr int kDrawsTheThreeCells = 3;
    const ProgramRun run = launch(endlessJourney(kThreeCells, "level 50\nback\nuntil MainMenuLayer\n"),
                                  "--seed " + std::to_string(kDrawsTheThreeCells) + " --time 2025-05-06T12:00:00Z");
    expectPlayedThrough(run, kThreeCells, hostLog());
    EXPECT_NE(run.out.find("EndlessSaleAlert/button_close_3.png"), std::string::npos) << "the edition of May";
}

}  // namespace
}  // namespace plumvale
