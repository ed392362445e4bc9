#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <optional>
#include <set>

#include "robust/FileSteps.h"
#include "robust/Journey.h"

namespace plumvale {
namespace {

constexpr int kKilled = 128 + SIGKILL;
/// The kills are shared out among this many tests, which CTest runs side by side: each takes every step of every
/// that many-th step of the game.
constexpr int kShares = 4;

/// The first step from `from` on whose change passes the test, counted from 1; one past the last when none does.
template <class Predicate>
int firstStep(const std::vector<FileStep>& steps, int from, Predicate passes) {
    const auto found =
        std::find_if(steps.begin() + from - 1, steps.end(), [&](const FileStep& step) { return passes(step.change); });
    return static_cast<int>(found - steps.begin()) + 1;
}

/// The step of the game that holds the file step.
GameStep gameStepOf(const std::vector<GameStep>& gameSteps, int step) {
    return *std::ranges::find_if(gameSteps, [step](const GameStep& s) { return s.last >= step; });
}

bool putsTheOrderInPlace(const std::string& change) {
    return change.starts_with("rename ") && change.ends_with(".order");
}

bool putsALevelFileInPlace(const std::string& change) {
    return change.starts_with("rename ") && change.find("/Data/leveldata_") != std::string::npos;
}

/// Plays the journey killed at a step, each time on a fresh copy of the player, and keeps what each kill left.
class KilledJourneys {
public:
    KilledJourneys(const Journey& journey, int steps) : journey_(journey), steps_(steps) {}

    /// Kills the journey at the step in the named folder, and gives the folder's path.
    std::string at(int step, const std::string& name) {
        const std::string data = journey_.freshCopy(name);
        const ProgramRun killed = runShell(
            "./plumvale-drive --kill-at " + std::to_string(step) + " " + journey_.optionsFor(data), Journey::kScript);
        // Past its last step, the journey plays to its end.
        EXPECT_EQ(killed.status, step <= steps_ ? kKilled : 0) << "step " << step << ": " << killed.errors;
        recovered_[step] = recoveredSaves(data);
        return data;
    }

    /// The saves that the next launch finds after a kill at the step.
    const engine::FolderContents& recoveredAt(int step) {
        if (!recovered_.contains(step)) at(step, "beside");
        return recovered_.at(step);
    }

private:
    const Journey& journey_;
    int steps_;
    std::map<int, engine::FolderContents> recovered_;
};

class Kills : public testing::TestWithParam<int> {};

TEST_P(Kills, AtEveryChangeOfAFileTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndNothingIsPaidTwiceOrLost) {
    const Journey journey;
    const auto play = [&](const std::string& script) {
        return runShell("./plumvale-drive " + journey.optionsFor(journey.freshCopy("whole")), script);
    };
    const ProgramRun whole = play(Journey::kScript + "state\nsteps\n");
    ASSERT_EQ(whole.status, 0) << whole.errors;
    const Progress end = *lastProgress(whole.out);
    ASSERT_EQ(end.coins, Journey::kCoinsAtTheEnd) << whole.out;
    ASSERT_EQ(end.chest, Journey::kChest + 1) << whole.out;
    const std::vector<FileStep> steps = fileStepsIn(whole.out);
    const std::vector<GameStep> gameSteps = gameStepsOf(steps);

    // The store has the money once the order's file is in place.
    const int paid = firstStep(steps, 1, putsTheOrderInPlace);
    ASSERT_LT(paid, std::ssize(steps));
    // The win, its level file and the user file, is one step of the game.
    const GameStep win = gameStepOf(gameSteps, firstStep(steps, paid, putsALevelFileInPlace));
    // The claim is the first step of the game after the Claim button has been reached.
    const ProgramRun upToTheClaim = play(Journey::kUpToTheClaim + "steps\n");
    ASSERT_EQ(upToTheClaim.status, 0) << upToTheClaim.errors;
    const int claimBegins = static_cast<int>(fileStepsIn(upToTheClaim.out).size()) + 1;
    ASSERT_LE(claimBegins, std::ssize(steps));
    const GameStep claim = gameStepOf(gameSteps, claimBegins);

    const std::set<int> coinsAfterThePurchase = {Journey::kCoinsAfterThePack, Journey::kCoinsAfterTheLevel};
    KilledJourneys kills(journey, std::ssize(steps));
    std::vector<int> tried;
    for (int share = GetParam(); share < std::ssize(gameSteps); share += kShares) {
        for (int step = gameSteps[share].first; step <= gameSteps[share].last; ++step) tried.push_back(step);
    }
    for (int step : tried) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + ", " + steps[step - 1].change);
        const std::optional<Progress> next = journey.relaunch(kills.at(step, "killed"));
        ASSERT_TRUE(next) << "the next launch failed";
        const bool claimed = next->chest == Journey::kChest + 1;
        EXPECT_TRUE(claimed || next->chest == Journey::kChest) << "chest " << next->chest;
        EXPECT_TRUE(step <= claim.last || claimed) << "the claim was lost";
        EXPECT_TRUE(step > claim.first || !claimed) << "the chest opened by itself";

        EXPECT_TRUE(step <= win.last || next->level == Journey::kLevel + 1) << "the win was lost";
        if (next->level == Journey::kLevel + 1) {
            EXPECT_GT(step, win.first) << "the level was won by itself";
            EXPECT_EQ(next->coins, claimed ? Journey::kCoinsAtTheEnd : Journey::kCoinsAfterTheLevel);
            EXPECT_EQ(next->pending, 0);
            continue;
        }
        EXPECT_EQ(next->level, Journey::kLevel);
        EXPECT_FALSE(claimed);
        const bool credited = coinsAfterThePurchase.contains(next->coins) && next->pending == 0;
        const bool owed = next->coins == 0 && next->pending == 1;
        const bool unpaid = next->coins == 0 && next->pending == 0;
        EXPECT_TRUE(step > paid ? credited || owed : unpaid)
            << next->coins << " coins, " << next->pending << " pending";
    }

    const std::vector<int> mixed = killsThatMixedSaves(
        gameSteps, tried, [&](int step) -> const auto& { return kills.recoveredAt(step); });
    EXPECT_EQ(mixed, std::vector<int>()) << "these kills left some saves old and some new";
}

INSTANTIATE_TEST_SUITE_P(Shares, Kills, testing::Range(0, kShares));

}  // namespace
}  // namespace plumvale
