// What a feature sells once, bought by touch through the driver: a quick second tap, or a tap while the store still
// holds the first payment back, asks the store for nothing, and the one payment is credited once.

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Files.h"
#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// The store holds each payment back for 7 s, long enough for the player to tap again, and then delivers it.
constexpr char kHeldBack[] = R"({"adverts": {"available": false}, "store": {"purchases": ["pending", "pending",
    "pending"], "pendingSeconds": 7}, "remoteConfig": {"iap_special_offer_enable": false}})";
/// The store says yes at once, but only after the second tap has landed.
constexpr char kAtOnce[] = R"({"adverts": {"available": false}, "store": {"purchases": ["completed", "completed",
    "completed"]}})";

struct PurchaseCase {
    const char* name;
    /// A launch that brings the player to where the second launch buys.
    const char* before;
    const char* host;
    /// Ends with the price in front of the player.
    const char* upToThePrice;
    const char* taps;
    const char* product;
};

const std::vector<PurchaseCase> kCases = {
    {"the golden ticket tapped again while the store holds it back",
     "level 45\nautoplay\nuntil GameSuccessLayer 60\nwait 4\nhome 60\nwait 3\n", kHeldBack,
     "wait 8\nhome 30\nwait 2\ntap TreasureSeasonMenuItem\nwait 4\ntap GoldCardMenuItem\nwait 2\n",
     "tap $7.99\nwait 2\ntap $7.99\nwait 10\n", "plumvale.golden_ticket"},
    {"the star challenge tapped twice and again while the store holds it back", "", kHeldBack,
     "level 91\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach StarChallengeAlert 60\nwait 1\n",
     "tap $2.99\ntap $2.99\nwait 2\ntap $2.99\nwait 10\n", "plumvale.star_challenge_1"},
    {"the special offer tapped twice", "level 12\n", kAtOnce,
     "wait 8\nhome 30\nlevel 12\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\n"
     "reach SpecialOfferAlert 60\nwait 2\n",
     "tap $1.99\ntap $1.99\nwait 4\n", "plumvale.special_offer_1"},
};

int linesStartingWith(const std::string& text, const std::string& start) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) count += line.starts_with(start);
    return count;
}

class PurchaseJourney : public testing::TestWithParam<PurchaseCase> {};

TEST_P(PurchaseJourney, TakesOnePaymentAndCreditsItOnce) {
    const PurchaseCase& sale = GetParam();
    const engine::TemporaryFolder folder;
    const std::string options =
        "--seed 1 --host " + folder.write("host.json", sale.host) + " --data " + folder.path("data");
    if (*sale.before) {
        ASSERT_EQ(drive(sale.before, options).status, 0);
    }

    const ProgramRun run = drive(std::string(sale.upToThePrice) + sale.taps + "home 30\nstate\n", options);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string log = engine::Files::readText(folder.path("data") + "/host.log").value_or("");
    EXPECT_EQ(linesStartingWith(log, std::string("staticPurchaseProduct ") + sale.product), 1) << log;
    EXPECT_EQ(linesStartingWith(log, std::string("pay ") + sale.product + " "), 1) << log;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_FALSE(states.empty()) << run.out;
    EXPECT_NE(states.back().find(R"("pending": 0,)"), std::string::npos) << states.back();
}

INSTANTIATE_TEST_SUITE_P(Products, PurchaseJourney, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PurchaseCase>& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

/// The coins that the season pass paid after the golden ticket's purchase was reported, by the host's log.
int seasonCoinsAfterTheTicket(const std::string& log) {
    constexpr char kSeasonCoins[] = "coinsChanged false 0 9 ";
    int coins = 0;
    bool bought = false;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        bought = bought || line.starts_with("treasureSeasonPurchase");
        if (bought && line.starts_with(kSeasonCoins)) coins += std::stoi(line.substr(std::size(kSeasonCoins) - 1));
    }
    return coins;
}

TEST(GoldenTicketAfterItsSeason, PaysTheGoldenCardsOfTheLevelReachedAndTheBonus) {
    const engine::TemporaryFolder folder;
    const std::string options =
        "--seed 1 --host " +
        folder.write("host.json", R"({"adverts": {"available": false}, "store": {"purchases": ["pending"],
            "pendingSeconds": 600}})") +
        " --data " + folder.path("data");
    ASSERT_EQ(drive(kCases[0].before, options).status, 0);
    // The store still holds the ticket when the game closes, and delivers it at the first launch after the season.
    ASSERT_EQ(drive(std::string(kCases[0].upToThePrice) + "tap $7.99\nwait 2\n", options).status, 0);
    const ProgramRun late = drive("wait 4\nhome 60\nstate\n", options + " --time 2027-01-20T12:00:00Z");
    ASSERT_EQ(late.status, 0) << late.errors;

    // The season ended at level 0, whose golden card is the ticket's bonus: 200 coins, besides an hour of lives.
    constexpr int kBonusCoins = 200;
    const std::string log = engine::Files::readText(folder.path("data") + "/host.log").value_or("");
    EXPECT_EQ(seasonCoinsAfterTheTicket(log), kBonusCoins) << log;
    EXPECT_NE(statesOf(late.out).back().find(R"("pending": 0,)"), std::string::npos) << late.out;
}

/// The coin store, opened by the lucky coupon of 200 percent that a player who has never paid gets past level 75.
constexpr char kToTheCouponsStore[] =
    "level 151\nback\nuntil MainMenuLayer\nhome 60\ntap LuckyCouponMenuItem\nuntil CoinStoreAlert 10\nwait 3\n";
/// The starter bundle's price, and its coins without a coupon.
constexpr char kTapTheStarterBundle[] = "tap $2.99\nwait 2\n";
constexpr int kStarterBundleCoins = 1200;
/// The coupon, which the first launch opens, lasts two days.
constexpr char kAfterTheCoupon[] = " --time 2026-12-29T12:00:00Z";

std::string hostWithPurchases(const std::string& outcomes, int pendingSeconds = 20) {
    return R"({"adverts": {"available": false}, "store": {"purchases": [)" + outcomes +
           "], \"pendingSeconds\": " + std::to_string(pendingSeconds) + "}}";
}

/// The coins that purchases credited, by the host's log.
int purchasedCoins(const std::string& log) {
    constexpr char kPurchaseCoins[] = "coinsChanged false 0 1 ";
    int coins = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kPurchaseCoins)) coins += std::stoi(line.substr(std::size(kPurchaseCoins) - 1));
    }
    return coins;
}

struct CouponCase {
    const char* name;
    /// How the store answers the purchase begun under the coupon, before the game is sent away and ended there.
    std::string answer;
    /// After the coupon.
    const char* nextLaunch;
    int coins;
};

class CouponOfAPurchaseLeftBehind : public testing::TestWithParam<CouponCase> {};

TEST_P(CouponOfAPurchaseLeftBehind, RaisesThatPurchaseAloneAfterItEnded) {
    const CouponCase& purchase = GetParam();
    const engine::TemporaryFolder folder;
    const std::string data = " --data " + folder.path("data");
    const ProgramRun underTheCoupon = drive(std::string(kToTheCouponsStore) + kTapTheStarterBundle + "background\n",
                                            "--seed 1 --host " + folder.write("first.json", purchase.answer) + data);
    ASSERT_EQ(underTheCoupon.status, 0) << underTheCoupon.errors;

    const std::string host = folder.write("next.json", hostWithPurchases(R"("completed")"));
    const ProgramRun after = drive(std::string(purchase.nextLaunch) + "home 30\nstate\n",
                                   "--seed 1 --host " + host + data + kAfterTheCoupon);
    ASSERT_EQ(after.status, 0) << after.errors;
    const std::string log = engine::Files::readText(folder.path("data") + "/host.log").value_or("");
    EXPECT_EQ(purchasedCoins(log), purchase.coins) << log;
    EXPECT_NE(statesOf(after.out).back().find(R"("pending": 0,)"), std::string::npos) << after.out;
}

INSTANTIATE_TEST_SUITE_P(
    Coupons, CouponOfAPurchaseLeftBehind,
    testing::Values(
        // The store delivers it at the next launch, and the coupon under which it was bought holds.
        CouponCase{"PaidWhileTheGameWasAway", hostWithPurchases(R"("pending")", 600), "wait 4\n",
                   3 * kStarterBundleCoins},
        // Its sheet was lost with the game: the next purchase of the bundle began with no coupon.
        CouponCase{"NeverAnswered", hostWithPurchases(R"("silent")"),
                   "home 60\ntap MainCoinPanel\nuntil CoinStoreAlert 10\nwait 3\ntap $2.99\nwait 4\n",
                   kStarterBundleCoins}),
    [](const testing::TestParamInfo<CouponCase>& info) { return std::string(info.param.name); });

TEST(SavesThatThePlayerCannotWrite, RefuseTheDataFolderAndLeaveItsOrderToALaunchThatCanSave) {
    const engine::TemporaryFolder folder;
    const std::string data = folder.path("data");
    const std::string options =
        "--seed 1 --host " + folder.write("host.json", hostWithPurchases(R"("pending")", 600)) + " --data " + data;
    const ProgramRun bought = drive(std::string(kToTheCouponsStore) + kTapTheStarterBundle + "background\n", options);
    ASSERT_EQ(bought.status, 0) << bought.errors;

    // The data folder is the player's, and one of the saves' folders is read-only to them. The store delivers the
    // order at once, which the game would credit and never save.
    constexpr char kPlay[] = "wait 4\nhome 30\nstate\n";
    const WithoutRights player = asAPlayerWithoutRights(folder.path());
    for (const std::string saves : {"Data", "Data/Backup"}) {
        SCOPED_TRACE(saves);
        const std::string folderOfSaves = data + "/" + saves;
        const ProgramRun refused =
            runShell(player.handOver + "chmod 555 " + folderOfSaves + "; " + player.runAs + "./plumvale-drive " +
                         options + "; status=$?; chmod 755 " + folderOfSaves + "; exit $status",
                     kPlay);
        EXPECT_EQ(refused.status, 1) << refused.out;
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(
            refused.errors.find("Cannot write to " + saves + "/ in the data folder " + data + ": Permission denied"),
            std::string::npos)
            << refused.errors;
    }

    const ProgramRun later = runShell(player.runAs + "./plumvale-drive " + options, kPlay);
    ASSERT_EQ(later.status, 0) << later.errors;
    const std::string log = engine::Files::readText(data + "/host.log").value_or("");
    EXPECT_EQ(purchasedCoins(log), 3 * kStarterBundleCoins) << log;
    EXPECT_NE(statesOf(later.out).back().find(R"("pending": 0,)"), std::string::npos) << later.out;
}

/// What frees the purchase buttons of a store that never answers.
class UnansweredPurchase : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(UnansweredPurchase, StopsHoldingTheButtonsBack) {
    const engine::TemporaryFolder folder;
    const std::string options = "--seed 1 --host " +
                                folder.write("host.json", hostWithPurchases(R"("silent", "silent", "silent")")) +
                                " --data " + folder.path("data");
    const ProgramRun run = drive(std::string(kToTheCouponsStore) + kTapTheStarterBundle + kTapTheStarterBundle +
                                     GetParam().second + kTapTheStarterBundle + "state\n",
                                 options);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string log = engine::Files::readText(folder.path("data") + "/host.log").value_or("");
    // The second tap, while the store might still answer the first, asks for nothing.
    EXPECT_EQ(linesStartingWith(log, "staticPurchaseProduct plumvale.bundle_1"), 2) << log;
}

TEST_P(UnansweredPurchase, KeepsHoldingAGoodSoldOnceBack) {
    const engine::TemporaryFolder folder;
    const std::string options =
        "--seed 1 --host " +
        folder.write("host.json", R"({"adverts": {"available": false}, "store": {"purchases": ["silent", "silent"]},
            "remoteConfig": {"iap_special_offer_enable": false}})") +
        " --data " + folder.path("data");
    const PurchaseCase& starChallenge = kCases[1];
    constexpr char kTapThePrice[] = "tap $2.99\nwait 2\n";
    const ProgramRun run = drive(
        std::string(starChallenge.upToThePrice) + kTapThePrice + GetParam().second + kTapThePrice + "state\n", options);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string log = engine::Files::readText(folder.path("data") + "/host.log").value_or("");
    // The store may still take the first payment, which the challenge would not need twice.
    EXPECT_EQ(linesStartingWith(log, std::string("staticPurchaseProduct ") + starChallenge.product), 1) << log;
}

INSTANTIATE_TEST_SUITE_P(Store, UnansweredPurchase,
                         testing::Values(std::pair{"TheGameComesBackToTheFront",
                                                   "background\nwait 5\nforeground\nwait 4\n"},
                                         std::pair{"AMinuteInFrontOfThePlayerPasses", "wait 61\n"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace plumvale
