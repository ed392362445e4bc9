#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Files.h"
#include "robust/Journey.h"
#include "robust/KillJourneys.h"
#include "robust/KilledJourney.h"
#include "support/DriverOutput.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

using Contents = std::map<std::string, std::string>;

/// Once the game has loaded its saves, and refreshed their backups.
const std::string kSettled = "wait 3\n";

/// The save files of a folder by their names in it.
Contents savesOf(const std::string& data) {
    Contents saves;
    for (const std::string& file : saveFilesIn(data))
        saves[file.substr(data.size())] = engine::Files::readText(file).value_or("");
    return saves;
}

/// The names of the files that are not the same in both, or are in one alone.
std::vector<std::string> differences(const Contents& some, const Contents& others) {
    std::vector<std::string> names;
    for (const auto& [name, contents] : some)
        if (!others.contains(name) || others.at(name) != contents) names.push_back(name);
    for (const auto& [name, contents] : others)
        if (!some.contains(name)) names.push_back(name);
    return names;
}

/// The journey up to the rescue pack's claim, and the rest of it. The player is thanked for a purchase only once it is
/// on disk, so the disk fills after the pack has been claimed.
std::pair<std::string, std::string> splitAfterThePack() {
    const std::string claimed = "tap Claim\nwait 4\n";
    const std::size_t after = Journey::kScript.find(claimed) + claimed.size();
    return {Journey::kScript.substr(0, after) + "flush\n", Journey::kScript.substr(after)};
}

TEST(FullDisk, PlayGoesOnTheOldSavesStayWholeAndAllIsSavedOnceWritesWork) {
    const auto [upToThePack, afterIt] = splitAfterThePack();
    const Journey journey;
    const std::string untouched = journey.freshCopy("untouched");
    ASSERT_EQ(runShell("./plumvale-drive " + journey.optionsFor(untouched), kSettled + upToThePack).status, 0);
    const Contents before = savesOf(untouched);

    // The disk fills after the pack and stays full to the end; then the player leaves the game.
    const std::string full = journey.freshCopy("full");
    const ProgramRun duringPlay = runShell("./plumvale-drive " + journey.optionsFor(full),
                                           kSettled + upToThePack + "disk full\n" + afterIt + "state\n");
    ASSERT_EQ(duringPlay.status, 0) << duringPlay.errors;
    EXPECT_EQ(lastProgress(duringPlay.out)->coins, Journey::kCoinsAtTheEnd);
    EXPECT_EQ(lastProgress(duringPlay.out)->level, Journey::kLevel + 1);
    EXPECT_EQ(differences(savesOf(full), before), std::vector<std::string>());

    const std::string mended = journey.freshCopy("mended");
    const std::string leaving = "background\nwait 1\n";
    const ProgramRun afterwards = runShell("./plumvale-drive " + journey.optionsFor(mended),
                                           kSettled + upToThePack + "disk full\n" + afterIt + "disk works\n" + leaving);
    ASSERT_EQ(afterwards.status, 0) << afterwards.errors;
    // Nothing differs from a journey on a disk that never filled.
    const std::string healthy = journey.freshCopy("healthy");
    ASSERT_EQ(
        runShell("./plumvale-drive " + journey.optionsFor(healthy), kSettled + upToThePack + afterIt + leaving).status,
        0);
    EXPECT_EQ(differences(savesOf(mended), savesOf(healthy)), std::vector<std::string>());

    const std::optional<Progress> next = journey.relaunch(mended);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->level, Journey::kLevel + 1);
    EXPECT_EQ(next->coins, Journey::kCoinsAtTheEnd);
    EXPECT_EQ(next->pending, 0);
}

/// The merge journey's player buys energy for coins, with the commit of that step failing as the script says, goes back
/// to the board and hands in the first order, whose commit works.
class FailedPurchase {
public:
    explicit FailedPurchase(const std::string& failing = "")
        : journey_([&] {
              const EnergyPurchase& purchase = energyPurchase();
              JourneyPlan plan = purchase.plan();
              plan.script = purchase.toTheStore + failing + purchase.purchase +
                            (failing.empty() ? "" : "disk works\n") + purchase.thenTheOrder;
              return plan;
          }()) {}

    const Journey& journey() const { return journey_; }

    /// What the next launch finds after the journey, played with these options of the driver.
    std::optional<Progress> playedWith(const std::string& options) const {
        const std::string data = journey_.freshCopy("played");
        const ProgramRun played =
            runShell("./plumvale-drive " + options + " " + journey_.optionsFor(data), journey_.script());
        EXPECT_EQ(played.status, 0) << played.errors;
        return journey_.relaunch(data);
    }

private:
    Journey journey_;
};

TEST(FullDisk, AStepWhoseCommitFailedIsSavedWholeWithTheNextOne) {
    const FailedPurchase healthy;
    const std::optional<Progress> start = healthy.journey().relaunch(healthy.journey().freshCopy("start"));
    const std::optional<Progress> paid = healthy.playedWith("");
    ASSERT_TRUE(start && paid);
    ASSERT_LT(paid->coins, start->coins);
    ASSERT_GT(paid->energy, start->energy);

    const std::optional<Progress> next = FailedPurchase("disk full\n").playedWith("");
    ASSERT_TRUE(next);
    EXPECT_EQ(describe(*next), describe(*paid));
}

TEST(FullDisk, ACommitThatFailsAtAnyOfItsStepsIsMadeWholeByTheNextOne) {
    const FailedPurchase purchase;
    KilledJourney steps(purchase.journey());
    const GameStep commit = steps.gameStepOf(steps.stepAfter(energyPurchase().toTheStore));
    const std::optional<Progress> paid = purchase.playedWith("");
    ASSERT_TRUE(paid);
    for (int step = commit.first; step <= commit.last; ++step) {
        const std::optional<Progress> next = purchase.playedWith("--fail-at " + std::to_string(step));
        ASSERT_TRUE(next) << "the launch after a failure at step " << step << " failed";
        EXPECT_EQ(describe(*next), describe(*paid)) << "after a failure at step " << step;
    }
}

/// A purchase that the store has kept, whose credit the disk, full from then on, will not take.
struct PurchaseOnAFullDisk {
    const char* what;
    JourneyPlan (*plan)();
    /// Up to the price, its tap, and what thanks the player for it.
    std::string upToThePrice;
    std::string price;
    const char* thanks;
};

enum class Ending { Kill, Close };

JourneyPlan coinPack() {
    return planOf("level 20\n",
                  R"({"adverts": {"available": false}, "store": {"purchases": ["completed"]},
                      "remoteConfig": {"iap_special_offer_enable": false}})",
                  "");
}

JourneyPlan piggyBank() {
    const auto piggy = std::ranges::find(killJourneys(), "PiggyBankWinAndChest", &KillJourney::name);
    return piggy->plan();
}

/// The part of the play that the test looks at: the dialog in front, and the counts that the purchase changes.
std::string looksOf(const Progress& progress) {
    return progress.dialog + ", " + describe(progress) + ", " + std::to_string(progress.pending) + " pending";
}

/// Whatever stands on a full disk: a purchase that the store could not keep is refused, and one that it kept and the
/// game could not save is neither thanked for nor lost, and is paid once after the restart.
TEST(FullDisk, APurchaseIsThankedForOnlyOnceSavedAndNeverLostNorPaidTwice) {
    const std::vector<PurchaseOnAFullDisk> purchases = {
        {"the coin pack", coinPack, "wait 8\nhome 30\ntap Common/icon_coins_1.png\nwait 1\n", "tap $1.99\n",
         "PurchaseSuccessLayer"},
        {"the piggy bank", piggyBank, "reach PiggyBankAlert\nwait 2\n", "tap $1.99\n", "PiggyBankOpenAlert"},
    };
    const std::string looking = "wait 4\nstate\n";
    for (const PurchaseOnAFullDisk& purchase : purchases) {
        SCOPED_TRACE(purchase.what);
        JourneyPlan plan = purchase.plan();
        plan.script = purchase.upToThePrice;
        const Journey journey(plan);
        const auto play = [&](const std::string& name, const std::string& rest) {
            const std::string data = journey.freshCopy(name);
            const ProgramRun run = runShell("./plumvale-drive " + journey.optionsFor(data), journey.script() + rest);
            EXPECT_EQ(run.status, 0) << run.errors;
            return std::pair(data, lastProgress(run.out).value_or(Progress{}));
        };
        const std::optional<Progress> unpaid = journey.relaunch(journey.freshCopy("start"));
        const auto [healthy, thanked] = play("healthy", purchase.price + looking + "flush\n");
        ASSERT_EQ(thanked.dialog, purchase.thanks);
        const std::optional<Progress> paid = journey.relaunch(healthy);
        ASSERT_TRUE(unpaid && paid);
        ASSERT_NE(paid->coins, unpaid->coins);

        for (const auto& [ending, leaving] : {std::pair(Ending::Kill, ""), std::pair(Ending::Close, "background\n")}) {
            SCOPED_TRACE(ending == Ending::Kill ? "killed" : "closed");
            // The store has the order in place at the end of the tap's step, before the game's commit of it.
            const auto [kept, unthanked] = play("kept", purchase.price + "disk full\n" + looking + leaving);
            // The goods are the game's, but the player is told only once they are on disk.
            EXPECT_NE(unthanked.dialog, purchase.thanks);
            EXPECT_EQ(unthanked.coins, thanked.coins);
            // The game never finished the order, so the store keeps it for the next launch, where space is back.
            EXPECT_EQ(engine::Files::list(kept + "/Orders/").size(), 1u);
            for (int launch = 1; launch <= 2; ++launch) {
                const std::optional<Progress> next = journey.relaunch(kept);
                ASSERT_TRUE(next) << "launch " << launch;
                EXPECT_EQ(looksOf(*next), looksOf(*paid)) << "launch " << launch;
            }
            EXPECT_EQ(engine::Files::list(kept + "/Orders/"), std::vector<std::string>{});

            // Full before the purchase: the store could not deliver it again, and takes no payment, so that nothing
            // comes of it once space is back.
            const auto [refused, unsold] =
                play("refused", "disk full\n" + purchase.price + looking + "disk works\nwait 20\n" + leaving);
            EXPECT_NE(unsold.dialog, purchase.thanks);
            const std::optional<Progress> next = journey.relaunch(refused);
            ASSERT_TRUE(next);
            EXPECT_EQ(looksOf(*next), looksOf(*unpaid));
            EXPECT_EQ(engine::Files::list(refused + "/Orders/"), std::vector<std::string>{});
        }
    }
}

/// A purchase that a selling dialog credits on a full disk, and that the player closes before the disk takes it.
struct CreditWrittenLate {
    const char* what;
    /// From a new player to the price.
    std::string upToThePrice;
    std::string price;
    const char* seller;
    const char* thanks;
    /// Where the dialog sells and the thanks show.
    const char* scene;
    /// The coins that the counter shows once the goods have arrived; 0 where the screen has no counter.
    int coins;
    /// What takes the goods from the thanks.
    std::string takeThem;
};

std::string sceneAndDialog(const std::string& state) {
    return state.substr(0, state.find(", \"level\""));
}

/// The coins that the top bar's counter shows in the last `tree`, or -1 without one.
int coinCounterIn(const std::string& out) {
    const std::string label = "VTLabelSpriteFrame \"";
    const std::size_t panel = out.find("MainCoinPanel [", out.rfind("Scene ["));
    const std::size_t number = panel == std::string::npos ? panel : out.find(label, panel);
    return number == std::string::npos ? -1 : std::stoi(out.substr(number + label.size()));
}

TEST(FullDisk, ACreditWrittenAfterItsDialogHasGoneIsThankedForOnItsScreenAndTheCounterFollows) {
    const std::string toTheMap = "back\nuntil MainMenuLayer\nhome 60\n";
    const std::vector<CreditWrittenLate> credits = {
        {"the coin pack on the map", "level 30\n" + toTheMap + "tap Common/icon_coins_1.png\nwait 1\n", "tap $1.99\n",
         "CoinStoreAlert", "PurchaseSuccessLayer", "MainMenuLayer", 1000, "tap Claim\nwait 3\ntree\n"},
        {"the golden ticket on the season pass",
         "level 50\n" + toTheMap +
             "tap TreasureSeasonMenuItem\nuntil TreasureSeasonMainLayer 10\nwait 3\ntap Golden Ticket\n"
             "until TreasureSeasonActivateAlert 10\nwait 2\n",
         "tap $7.99\n", "TreasureSeasonActivateAlert", "PurchaseAlert", "TreasureSeasonMainLayer", 0, ""},
    };
    // The store holds the purchase back until the disk is full; the player closes the dialog that credited it.
    const std::string host = R"({"adverts": {"available": false}, "store": {"purchases": ["pending"],
                                 "pendingSeconds": 2}, "remoteConfig": {"iap_special_offer_enable": false}})";
    const std::string creditedOnAFullDisk = "wait 1\ndisk full\nwait 4\nstate\nback\nwait 2\nstate\ntree\n";
    const std::string written = "disk works\nwait 20\nstate\n";
    for (const CreditWrittenLate& credit : credits) {
        SCOPED_TRACE(credit.what);
        const engine::TemporaryFolder folder;
        const ProgramRun run =
            drive(credit.upToThePrice + credit.price + creditedOnAFullDisk + written + credit.takeThem,
                  "--host " + folder.write("host.json", host) + " --data " + folder.path("data"));
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::vector<std::string> states = statesOf(run.out);
        ASSERT_EQ(states.size(), 3u) << run.out;
        const std::string on = std::string(R"({"scene": ")") + credit.scene + R"(", "dialog": )";

        // Credited, but not on disk: nothing thanks, and the counter keeps what is written.
        EXPECT_EQ(sceneAndDialog(states[0]), on + '"' + credit.seller + '"');
        EXPECT_EQ(stateNumber(states[0], "pending"), 0);
        EXPECT_EQ(sceneAndDialog(states[1]), on + "null");
        // Once written, the screen thanks in the dialog's place, and the goods arrive.
        EXPECT_EQ(sceneAndDialog(states[2]), on + '"' + credit.thanks + '"');
        if (credit.coins == 0) continue;
        const std::size_t beforeTheWrite = run.out.find(states[1]);
        EXPECT_EQ(coinCounterIn(run.out.substr(0, run.out.find(states[2], beforeTheWrite))), 0);
        EXPECT_EQ(coinCounterIn(run.out), credit.coins);
    }
}

/// The card fails the sync that would make the order's file last, after the file was put in place: the store refuses
/// the order, and takes the file back, so that no later launch delivers and charges what the player was told failed.
TEST(FullDisk, AnOrderThatTheStoreCouldNotMakeLastIsRefusedAndNeverDeliveredLater) {
    JourneyPlan plan = coinPack();
    plan.script = "wait 8\nhome 30\ntap Common/icon_coins_1.png\nwait 1\ntap $1.99\nwait 4\n";
    const Journey journey(plan);
    const std::optional<Progress> unpaid = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(unpaid);
    const KilledJourney steps(journey, Fault::PowerCut);
    ASSERT_EQ(steps.end().dialog, "PurchaseSuccessLayer");
    const int orderLasts = steps.lastsFrom(steps.firstStep(1, putsTheOrderInPlace));
    ASSERT_LE(orderLasts, steps.stepCount());

    const std::string data = journey.freshCopy("refused");
    const ProgramRun run =
        runShell("./plumvale-drive --fail-at " + std::to_string(orderLasts) + " " + journey.optionsFor(data),
                 journey.script() + "state\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.errors.find("The store cannot keep the order"), std::string::npos) << run.errors;
    EXPECT_NE(lastProgress(run.out).value_or(Progress{}).dialog, steps.end().dialog);
    EXPECT_EQ(engine::Files::list(data + "/Orders/"), std::vector<std::string>{});
    for (int launch = 1; launch <= 2; ++launch) {
        const std::optional<Progress> next = journey.relaunch(data);
        ASSERT_TRUE(next) << "launch " << launch;
        EXPECT_EQ(looksOf(*next), looksOf(*unpaid)) << "launch " << launch;
    }
}

}  // namespace
}  // namespace plumvale
