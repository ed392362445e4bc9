// The season pass by touch from the level map, through the driver: each run is a launch.

#include <gtest/gtest.h>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

bool shows(const std::string& state, const std::string& scene, const std::string& dialog) {
    return state.starts_with(R"({"scene": ")" + scene + R"(", "dialog": )" + dialog + ",");
}

class SeasonJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script) const {
        // The chance under which the bot wins levels 45 and 46 after the map's pop-ups on the default day.
        return drive(script, "--seed 2 --host " + host_ + " --data " + folder_.path("data"));
    }

    const engine::TemporaryFolder folder_;
    const std::string host_ = folder_.write("host.json", R"({"adverts": {"available": false}})");
};

TEST_F(SeasonJourney, ThePreviewSaysWhenItOpensThenASeasonIsAnnouncedOnceAndAWinsMedalsOpenItsScreen) {
    const ProgramRun preview =
        launch("level 20\nback\nuntil MainMenuLayer\nhome 30\ntap TreasureSeasonMenuItem\nwait 1\nstate\ntree\n");
    ASSERT_EQ(preview.status, 0) << preview.errors;
    EXPECT_TRUE(shows(statesOf(preview.out).back(), "MainMenuLayer", R"("EventPosterAlert")")) << preview.out;
    EXPECT_NE(preview.out.find("MainMenuLayer/Button/button_treasureSeason_2.png"), std::string::npos);
    EXPECT_NE(preview.out.find("The Season Pass opens at level 40."), std::string::npos);

    // The first win past level 40 opens a season, which the map announces; its Continue leads to the screen.
    const ProgramRun opened = launch(
        "level 45\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach EventPosterAlert 30\nwait 1\n"
        "state\ntap Continue\nuntil TreasureSeasonMainLayer 10\nwait 3\nstate\n"
        // Back on the map, the player closes what else it offers on the way to the next level.
        "back\nwait 2\nreach GameStartAlert 30\nstate\n");
    ASSERT_EQ(opened.status, 0) << opened.errors;
    std::vector<std::string> states = statesOf(opened.out);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(shows(states[0], "MainMenuLayer", R"("EventPosterAlert")")) << states[0];
    EXPECT_TRUE(shows(states[1], "TreasureSeasonMainLayer", "null")) << states[1];
    EXPECT_TRUE(shows(states[2], "MainMenuLayer", R"("GameStartAlert")")) << "back to the next level: " << states[2];

    // The next win's medals pay for a level: the screen opens by itself with that level's Claim buttons.
    const ProgramRun levelled = launch(
        "wait 8\nstate\nhome 30\nlevel 46\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\n"
        "until TreasureSeasonMainLayer 40\nwait 6\nstate\ntree\n");
    ASSERT_EQ(levelled.status, 0) << levelled.errors;
    states = statesOf(levelled.out);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].find("EventPosterAlert") != std::string::npos) << "announced once: " << states[0];
    EXPECT_TRUE(shows(states[1], "TreasureSeasonMainLayer", "null")) << states[1];
    const std::string tree = levelled.out.substr(levelled.out.rfind("Scene ["));
    std::size_t claims = 0;
    for (std::size_t at = tree.find("button_claim_1.png"); at != std::string::npos;
         at = tree.find("button_claim_1.png", at + 1)) {
        ++claims;
    }
    EXPECT_EQ(claims, 3u) << "level 0's free card, and both of level 1's";
}

}  // namespace
}  // namespace plumvale
