// The event modes of the hubs' columns by touch, through the driver, from the level map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

std::vector<std::string> statesOf(const std::string& out) {
    std::vector<std::string> states;
    for (std::size_t at = out.find(R"({"scene")"); at != std::string::npos; at = out.find(R"({"scene")", at + 1)) {
        states.push_back(out.substr(at, out.find('\n', at) - at));
    }
    return states;
}

class EventJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script, const std::string& host) const {
        return drive(script, "--seed 1 --host " + folder_.write("host.json", host) + " --data " + folder_.path("data"));
    }

    const engine::TemporaryFolder folder_;
};

TEST_F(EventJourney, TheSubmarineComesByItselfOnceADayAndEachWatchedVideoPaysOneStageAfterTheCoolDown) {
    const ProgramRun run = launch(
        // The day's first visit after level 31 opens the tower; its first video pays the first stage.
        "level 31\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach SubmarineLayer 60\nstate\n"
        "wait 1\ntap Claim\nwait 4\nstate\ntap Claim\nwait 3\n"
        // During the cool-down the button shows the time; after it, a skipped video pays nothing.
        "tree\nwait 121\ntap Claim\nwait 4\nstate\n"
        // Closed and opened again by its button, the next video pays the second stage.
        "back\nwait 2\nhome 30\ntap SubmarineItem\nwait 2\ntap Claim\nwait 4\nstate\ntap Claim\nwait 3\nback\nwait 2\n"
        "home 30\nstate\n",
        R"({"remoteConfig": {"iap_special_offer_enable": false}, "adverts": {"videos": ["completed", "skipped",
            "completed"]}})");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 5u) << run.out;
    EXPECT_NE(states[0].find(R"("dialog": "SubmarineLayer")"), std::string::npos) << states[0];
    EXPECT_NE(states[0].find(R"("coins": 0)"), std::string::npos) << states[0];
    EXPECT_NE(states[1].find(R"("dialog": "ClaimRewardsLayer")"), std::string::npos) << states[1];
    EXPECT_NE(states[1].find(R"("coins": 10)"), std::string::npos) << states[1];
    EXPECT_NE(run.out.find("Common/cd.png"), std::string::npos) << "the cool-down's clock";
    EXPECT_NE(states[2].find(R"("dialog": "SubmarineLayer")"), std::string::npos) << states[2];
    EXPECT_NE(states[2].find(R"("coins": 10)"), std::string::npos) << states[2];
    EXPECT_NE(states[3].find(R"("coins": 20)"), std::string::npos) << states[3];
    // Back on the map nothing opens it again that day.
    EXPECT_NE(states[4].find(R"("dialog": null)"), std::string::npos) << states[4];
}

TEST_F(EventJourney, TheStarChallengeIsBoughtAndTheStarsOfTheNextWinsReachAStageThatPaysOnce) {
    const ProgramRun run = launch(
        // After level 91 the week's challenge opens by itself; before buying, its ladder only shows the way.
        "level 91\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach StarChallengeAlert "
        "60\nstate\nwait 1\n"
        "tap $2.99\nwait 4\nstate\ntap OK\nwait 2\nback\nwait 2\nhome 30\n"
        // Two wins bring the stars of the first stage to the button.
        "level 92\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\nwait 3\nhome 30\n"
        "level 93\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\ntree\n"
        "wait 3\nhome 30\ntap StarChallengeItem\nwait 2\ntap Claim\nwait 2\nstate\nback\nwait 2\nhome 30\n"
        "tap StarChallengeItem\nwait 2\nstate\n",
        R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 4u) << run.out;
    EXPECT_NE(states[0].find(R"("dialog": "StarChallengeAlert")"), std::string::npos) << states[0];
    EXPECT_NE(states[1].find(R"("dialog": "PurchaseAlert")"), std::string::npos) << states[1];
    EXPECT_NE(run.out.find("StarChallengeItem ["), std::string::npos);
    EXPECT_NE(states[2].find(R"("coins": 480)"), std::string::npos) << states[2];
    // Opened again, the claimed stage pays nothing more.
    EXPECT_NE(states[3].find(R"("coins": 480)"), std::string::npos) << states[3];
}

}  // namespace
}  // namespace plumvale
