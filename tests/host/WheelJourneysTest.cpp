// The lucky wheel and the balloon by touch from the level map, through the driver: each run is a launch, and the end
// of its script a kill.

#include <gtest/gtest.h>

#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

bool hasDialog(const std::string& out, const std::string& dialog) {
    return out.find("\"dialog\": \"" + dialog + "\"") != std::string::npos;
}

class WheelJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script) const {
        return drive(script, "--seed 1 --data " + folder_.path("data"));
    }

    const engine::TemporaryFolder folder_;
};

// Level 20 passed and left: the map's chain opens the wheel by itself, as a video is ready, after the day's bonus. The
// wheel takes no tap while it slides in, so the player waits for it to settle before tapping Watch.
constexpr char kToTheMap[] = "level 20\nback\nreach VideoSpinAlert 30\nwait 1\nstate\n";
constexpr char kSpinAndClaim[] = "tap Watch\nwait 9\ntap Claim\nwait 2\n";

TEST_F(WheelJourney, FiveVideosFromTheMapPayTheJackpotOnceAndAKillKeepsWhatWasClaimed) {
    std::string script = kToTheMap;
    for (int video = 1; video <= 5; ++video) {
        script += kSpinAndClaim;
        script += "state\nclock +300\nwait 2\n";
    }
    script += "wait 2\ntap Claim\nwait 2\nstate\n";
    const ProgramRun first = launch(script);
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_TRUE(hasDialog(first.out.substr(0, first.out.find('\n', first.out.find("{\"scene\""))), "VideoSpinAlert"))
        << first.out;
    const int coins = stateNumber(first.out, "coins");
    // The jackpot alone pays 200 coins.
    EXPECT_GE(coins, 200);

    const ProgramRun second = launch("until MainMenuLayer\nwait 3\nstate\n");
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_EQ(stateNumber(second.out, "coins"), coins) << "nothing is lost or paid again";
}

TEST_F(WheelJourney, AnAbandonedVideoCountsNothingAndTheWheelOffersItAgain) {
    const std::string host = folder_.write("host.json", R"({"adverts": {"videos": ["skipped"]}})");
    const ProgramRun run = drive(std::string(kToTheMap) + "tap Watch\nwait 9\nstate\ntap Watch\nwait 1\nstate\n",
                                 "--seed 1 --host " + host + " --data " + folder_.path("data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(stateNumber(run.out, "coins"), 0);
    EXPECT_TRUE(hasDialog(run.out.substr(run.out.rfind("{\"scene\"")), "VideoSpinAlert"));
}

TEST_F(WheelJourney, APrizeLeftBeforeItsClaimIsOfferedAgainAtTheNextLaunchAndCountedThen) {
    // Under this chance the wheel stops on 20 coins; the player leaves as the prize shows, and the system ends the app.
    const std::string data = " --data " + folder_.path("data");
    const ProgramRun left = drive(std::string(kToTheMap) + "tap Watch\nwait 9\nbackground\n", "--seed 7" + data);
    ASSERT_EQ(left.status, 0) << left.errors;

    const ProgramRun back = drive(
        "until MainMenuLayer\nreach VideoSpinAlert 30\nwait 2\nstate\nliveops\ntap Claim\nwait 2\nstate\nliveops\n",
        "--seed 7 --time 2026-12-26T12:30:00Z" + data);
    ASSERT_EQ(back.status, 0) << back.errors;
    const std::vector<std::string> states = statesOf(back.out);
    ASSERT_EQ(states.size(), 2U) << back.out;
    EXPECT_TRUE(hasDialog(states[0], "VideoSpinAlert")) << states[0];
    EXPECT_EQ(stateNumber(states[0], "coins"), 0);
    EXPECT_EQ(stateNumber(states[1], "coins"), 20);
    const std::size_t claim = back.out.find(states[1]);
    EXPECT_NE(back.out.find(R"("spins": 0,)"), std::string::npos) << back.out;
    EXPECT_NE(back.out.find(R"("spins": 1,)", claim), std::string::npos) << "the video counts at the claim";
}

}  // namespace
}  // namespace plumvale
