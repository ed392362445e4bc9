// The event modes of the hubs' columns by touch, through the driver, from the level map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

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

TEST_F(EventJourney, TheTreasureComesOncePerEditionItsStepsAreTakenInTurnAndWhatIsLeftIsOfferedAtTheEnd) {
    // Whatever the test of the endless sale would choose, this player has the treasure.
    const std::string host = R"({"adverts": {"available": false}, "remoteConfig": {"ab_test_endless_sale": 0}})";
    // The current step always stands in the first place, at the top on the left.
    const std::string takeStep = "tap 123 553\nwait 2\n";
    const ProgramRun run = launch(
        // Back on the map the player leaves the pop-ups up to the season's notice, after which the treasure comes.
        "level 46\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach EventPosterAlert 30\n"
        "wait 2\nback\nuntil EndlessTreasureLayer 30\nwait 1\nstate\n" +
            takeStep + takeStep + "state\n" + takeStep + "wait 2\nstate\ntap OK\nwait 3\nstate\n" +
            // Left and entered again, the screen comes only by its button.
            "back\nwait 2\nhome 30\nstate\ntap EndlessTreasuerMenuItem\nwait 2\nstate\n",
        host);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 6u) << run.out;
    EXPECT_NE(states[0].find(R"("scene": "EndlessTreasureLayer")"), std::string::npos) << states[0];
    EXPECT_NE(states[1].find(R"("coins": 30)"), std::string::npos) << "the free steps: " << states[1];
    EXPECT_NE(states[2].find(R"("dialog": "PurchaseAlert")"), std::string::npos) << states[2];
    EXPECT_NE(states[3].find(R"("coins": 1030)"), std::string::npos) << "the bought step, then paid: " << states[3];
    EXPECT_NE(states[4].find(R"("scene": "MainMenuLayer")"), std::string::npos) << states[4];
    EXPECT_NE(states[5].find(R"("scene": "EndlessTreasureLayer")"), std::string::npos) << states[5];

    // Six days on the edition is over: the free steps up to the next paid one are offered once.
    const ProgramRun later = drive(
        "until MainMenuLayer\nreach ClaimRewardsLayer 60\nwait 1\ntree\nstate\n"
        "tap Claim\nwait 3\nhome 30\nstate\n",
        "--seed 2 --time 2027-01-01T12:00:00Z --host " + folder_.path("host.json") + " --data " + folder_.path("data"));
    ASSERT_EQ(later.status, 0) << later.errors;
    EXPECT_NE(later.out.find("The mysterious treasure is over"), std::string::npos) << later.out;
    const std::vector<std::string> after = statesOf(later.out);
    ASSERT_EQ(after.size(), 2u) << later.out;
    EXPECT_EQ(later.out.find("EndlessTreasuerMenuItem ["), std::string::npos) << "its button has gone";
}

}  // namespace
}  // namespace plumvale
