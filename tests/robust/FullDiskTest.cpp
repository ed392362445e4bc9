#include <gtest/gtest.h>

#include <map>

#include "engine/system/Files.h"
#include "robust/Journey.h"
#include "robust/KillJourneys.h"
#include "robust/KilledJourney.h"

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

TEST(FullDisk, PlayGoesOnTheOldSavesStayWholeAndAllIsSavedOnceWritesWork) {
    const Journey journey;
    const std::string untouched = journey.freshCopy("untouched");
    ASSERT_EQ(runShell("./plumvale-drive " + journey.optionsFor(untouched), kSettled).status, 0);
    const Contents before = savesOf(untouched);

    // The disk fills before the journey and empties after it; then the player leaves the game.
    const std::string full = journey.freshCopy("full");
    const ProgramRun duringPlay = runShell("./plumvale-drive " + journey.optionsFor(full),
                                           kSettled + "disk full\n" + Journey::kScript + "state\n");
    ASSERT_EQ(duringPlay.status, 0) << duringPlay.errors;
    EXPECT_EQ(lastProgress(duringPlay.out)->coins, Journey::kCoinsAtTheEnd);
    EXPECT_EQ(lastProgress(duringPlay.out)->level, Journey::kLevel + 1);
    EXPECT_EQ(differences(savesOf(full), before), std::vector<std::string>());

    const std::string mended = journey.freshCopy("mended");
    const std::string leaving = "background\nwait 1\n";
    const ProgramRun afterwards = runShell("./plumvale-drive " + journey.optionsFor(mended),
                                           kSettled + "disk full\n" + Journey::kScript + "disk works\n" + leaving);
    ASSERT_EQ(afterwards.status, 0) << afterwards.errors;
    // Nothing differs from a journey on a disk that never filled.
    const std::string healthy = journey.freshCopy("healthy");
    ASSERT_EQ(runShell("./plumvale-drive " + journey.optionsFor(healthy), kSettled + Journey::kScript + leaving).status,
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

}  // namespace
}  // namespace plumvale
