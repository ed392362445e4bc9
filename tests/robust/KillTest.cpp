#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "robust/Journey.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

constexpr int kKilled = 128 + SIGKILL;
/// The short form tries these steps after the purchase's order too, and those of the win and the claim: there, a kill
/// could lose money, give back what was spent or lose a reward.
constexpr int kStepsAfterTheOrder = 16;

/// The changes of files that the driver's `steps` printed, as "write PATH" and the like.
std::vector<std::string> fileSteps(const std::string& out) {
    std::vector<std::string> steps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("write ") || line.starts_with("rename ") || line.starts_with("remove "))
            steps.push_back(line);
    }
    return steps;
}

/// The first step from `from` on that is of that kind, counted from 1; one past the last when none is.
template <class Predicate>
int firstStep(const std::vector<std::string>& steps, int from, Predicate isOfTheKind) {
    const auto found = std::find_if(steps.begin() + from - 1, steps.end(), isOfTheKind);
    return static_cast<int>(found - steps.begin()) + 1;
}

bool isTheOrder(const std::string& step) {
    return step.ends_with(".order");
}

bool writesALevelFile(const std::string& step) {
    return step.starts_with("write ") && step.find("/Data/leveldata_") != std::string::npos;
}

bool putsTheUserFileInPlace(const std::string& step) {
    return step.starts_with("rename ") && step.ends_with("/Data/userdata.bin");
}

/// The bytes of the file, or nothing when there is none.
std::optional<engine::Bytes> versionIn(const Saves& saves, const std::string& file) {
    const auto found = saves.find(file);
    return found == saves.end() ? std::nullopt : std::optional(found->second);
}

/// Each file that a kill left is, byte for byte, its version before the step that was cut short or after it; a file
/// that is not there is a version too.
void expectOldOrNew(const Saves& before, const Saves& killed, const Saves& after) {
    std::set<std::string> files;
    for (const Saves* saves : {&before, &killed, &after})
        for (const auto& entry : *saves) files.insert(entry.first);
    for (const std::string& file : files) {
        const auto version = versionIn(killed, file);
        EXPECT_TRUE(version == versionIn(before, file) || version == versionIn(after, file))
            << file << (version ? " is neither its old nor its new version" : " is missing");
    }
}

/// Plays the journey killed at a step, each time on a fresh copy of the player, and keeps what each kill left.
class KilledJourneys {
public:
    KilledJourneys(const Journey& journey, int steps)
        : journey_(journey), steps_(steps), saves_{{0, savesIn(journey.freshCopy("before"))}} {}

    /// Kills the journey at the step in the named folder, and gives the folder's path.
    std::string at(int step, const std::string& name) {
        const std::string data = journey_.freshCopy(name);
        const ProgramRun killed = runShell(
            "./plumvale-drive --kill-at " + std::to_string(step) + " " + journey_.optionsFor(data), Journey::kScript);
        // Past its last step, the journey plays to its end.
        EXPECT_EQ(killed.status, step <= steps_ ? kKilled : 0) << "step " << step << ": " << killed.errors;
        saves_[step] = savesIn(data);
        return data;
    }

    /// The saves that a kill at the step leaves; at step 0, those of the player before the journey.
    const Saves& savesAt(int step) {
        if (!saves_.contains(step)) at(step, "beside");
        return saves_.at(step);
    }

private:
    const Journey& journey_;
    int steps_;
    std::map<int, Saves> saves_;
};

TEST(Kills, AtEveryChangeOfAFileTheNextLaunchGoesOnAndKeepsWhatWasPaidAndClaimed) {
    const Journey journey;
    const auto play = [&](const std::string& script) {
        return runShell("./plumvale-drive " + journey.optionsFor(journey.freshCopy("whole")), script);
    };
    const ProgramRun whole = play(Journey::kScript + "state\nsteps\n");
    ASSERT_EQ(whole.status, 0) << whole.errors;
    const Progress end = *lastProgress(whole.out);
    ASSERT_EQ(end.coins, Journey::kCoinsAtTheEnd) << whole.out;
    ASSERT_EQ(end.chest, Journey::kChest + 1) << whole.out;
    const std::vector<std::string> steps = fileSteps(whole.out);
    const int orderWritten = firstStep(steps, 1, isTheOrder);
    ASSERT_LT(orderWritten, std::ssize(steps));
    // The store has the money once the order's file is in place.
    const int paid = orderWritten + 1;

    // A win is saved in its level file, then in the user file.
    const int winBegins = firstStep(steps, paid, writesALevelFile);
    const int winSaved = firstStep(steps, winBegins, putsTheUserFileInPlace);
    ASSERT_LT(winSaved, std::ssize(steps));

    // The claim changes nothing before its first step, and has paid once the user file that it wrote is in place.
    const ProgramRun upToTheClaim = play(Journey::kUpToTheClaim + "steps\n");
    ASSERT_EQ(upToTheClaim.status, 0) << upToTheClaim.errors;
    const int claimBegins = static_cast<int>(fileSteps(upToTheClaim.out).size()) + 1;
    const int claimSaved = firstStep(steps, claimBegins, putsTheUserFileInPlace);
    ASSERT_LE(claimSaved, std::ssize(steps));

    const int stride = settingFromEnvironment("SOAK_KILL_STRIDE", 9);
    const std::set<int> coinsAfterThePurchase = {Journey::kCoinsAfterThePack, Journey::kCoinsAfterTheLevel};
    const auto isTried = [&](int step) {
        const auto within = [step](int first, int last) { return step >= first && step <= last; };
        return step % stride == 0 || within(orderWritten, orderWritten + kStepsAfterTheOrder) ||
               within(winBegins, winSaved + 1) || within(claimBegins, claimSaved + 1);
    };
    KilledJourneys kills(journey, std::ssize(steps));
    std::vector<int> tried;
    for (int step = 1; step <= std::ssize(steps); ++step) {
        if (!isTried(step)) continue;
        tried.push_back(step);
        SCOPED_TRACE("killed at step " + std::to_string(step) + ", " + steps[step - 1]);

        const std::optional<Progress> next = journey.relaunch(kills.at(step, "killed"));
        ASSERT_TRUE(next) << "the next launch failed";
        const bool claimed = next->chest == Journey::kChest + 1;
        EXPECT_TRUE(claimed || next->chest == Journey::kChest) << "chest " << next->chest;
        EXPECT_TRUE(step <= claimSaved || claimed) << "the claim was lost";
        EXPECT_TRUE(step > claimBegins || !claimed) << "the chest opened by itself";

        if (next->level == Journey::kLevel + 1) {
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

    // A file changes in two steps: its draft is written, then renamed over it. A kill at either leaves the file as
    // it was before, as a kill a step earlier finds it, or as it is after, as a kill a step later finds it.
    for (int step : tried) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + ", " + steps[step - 1]);
        expectOldOrNew(kills.savesAt(step - 1), kills.savesAt(step), kills.savesAt(step + 1));
    }
}

}  // namespace
}  // namespace plumvale
