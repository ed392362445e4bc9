// The weekend race by touch, through the driver, from the level map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

class RaceJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script) const {
        // A Saturday: the race is on until Monday.
        return drive(script,
                     "--seed 1 --time 2027-01-02T12:00:00Z --host " + host_ + " --data " + folder_.path("data"));
    }

    const engine::TemporaryFolder folder_;
    std::string host_ = folder_.write(
        "host.json", R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})");
};

TEST_F(RaceJourney, TheButtonStartsTheRaceTheStartDialogShowsItAndAfterItsEndItIsOver) {
    const ProgramRun run = launch(
        "level 80\nautoplay\nuntil GameSuccessLayer 60\nwait 4\nhome 60\nwait 3\ntree\n"
        "tap RaceChallengeMenuItem\nwait 2\nstate\ntap Play\nwait 3\nstate\ntree\nhome 30\n"
        "tap PlayMenuItem\nwait 2\nstate\ntree\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 3u) << run.out;
    EXPECT_NE(run.out.find("RaceChallengeMenuItem ["), std::string::npos);
    EXPECT_NE(states[0].find(R"("dialog": "RaceInfoAlert")"), std::string::npos) << states[0];
    EXPECT_NE(states[1].find(R"("dialog": "RaceChallengeAlert")"), std::string::npos) << states[1];
    EXPECT_EQ(occurrences(run.out, "RacePlayerNode ["), 5u);
    // The level's start dialog stands over the standings of the round just joined.
    EXPECT_NE(states[2].find(R"("dialog": "GameStartAlert")"), std::string::npos) << states[2];
    EXPECT_EQ(occurrences(run.out, "RaceBoard/cellBg_"), 5u);

    // On Monday the window has closed: the race is over, and its button goes.
    const ProgramRun monday =
        drive("until MainMenuLayer\nwait 5\nstate\nhome 30\nwait 2\ntree\n",
              "--seed 2 --time 2027-01-04T09:00:00Z --host " + host_ + " --data " + folder_.path("data"));
    ASSERT_EQ(monday.status, 0) << monday.errors;
    EXPECT_NE(statesOf(monday.out).front().find(R"("dialog": "RaceInfoAlert")"), std::string::npos) << monday.out;
    EXPECT_EQ(monday.out.find("RaceChallengeMenuItem ["), std::string::npos);
}

}  // namespace
}  // namespace plumvale
