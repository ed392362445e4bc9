#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sstream>

#include "robust/Journey.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

constexpr int kKilled = 128 + SIGKILL;
/// The steps around the purchase are all tried in the short form too: there, a kill could lose money.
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

int stepOfTheOrder(const std::vector<std::string>& steps) {
    const auto isOrder = [](const std::string& step) { return step.ends_with(".order"); };
    return static_cast<int>(std::ranges::find_if(steps, isOrder) - steps.begin()) + 1;
}

TEST(Kills, AtEveryChangeOfAFileTheNextLaunchGoesOnAndKeepsWhatWasPaid) {
    const Journey journey;
    const ProgramRun whole = runShell("./plumvale-drive " + journey.optionsFor(journey.freshCopy("whole")),
                                      Journey::kScript + "state\nsteps\n");
    ASSERT_EQ(whole.status, 0) << whole.errors;
    ASSERT_EQ(lastProgress(whole.out)->coins, Journey::kCoinsAtTheEnd) << whole.out;
    const std::vector<std::string> steps = fileSteps(whole.out);
    const int orderWritten = stepOfTheOrder(steps);
    ASSERT_LT(orderWritten, std::ssize(steps));
    // The store has the money once the order's file is in place.
    const int paid = orderWritten + 1;

    const int stride = settingFromEnvironment("SOAK_KILL_STRIDE", 9);
    const std::set<int> coinsAfterThePurchase = {Journey::kCoinsAfterThePack, Journey::kCoinsAtTheEnd};
    for (int step = 1; step <= std::ssize(steps); ++step) {
        const bool nearTheOrder = step >= orderWritten && step <= orderWritten + kStepsAfterTheOrder;
        if (step % stride != 0 && !nearTheOrder) continue;
        SCOPED_TRACE("killed at step " + std::to_string(step) + ", " + steps[step - 1]);

        const std::string data = journey.freshCopy("killed");
        const ProgramRun killed = runShell(
            "./plumvale-drive --kill-at " + std::to_string(step) + " " + journey.optionsFor(data), Journey::kScript);
        ASSERT_EQ(killed.status, kKilled) << killed.errors;
        for (const std::string& file : saveFilesIn(data)) EXPECT_TRUE(isWholeSave(file)) << file;

        const std::optional<Progress> next = journey.relaunch(data);
        ASSERT_TRUE(next) << "the next launch failed";
        EXPECT_TRUE(next->level == Journey::kLevel || next->level == Journey::kLevel + 1) << next->level;
        const bool credited = coinsAfterThePurchase.contains(next->coins) && next->pending == 0;
        const bool owed = next->coins == 0 && next->pending == 1;
        const bool unpaid = next->coins == 0 && next->pending == 0;
        EXPECT_TRUE(step > paid ? credited || owed : unpaid)
            << next->coins << " coins, " << next->pending << " pending";
    }
}

}  // namespace
}  // namespace plumvale
