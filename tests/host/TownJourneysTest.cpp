// The town as the player's main screen, through the driver: each run is a launch, and the end of its script a kill.

#include <gtest/gtest.h>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

class TownJourney : public testing::Test {
protected:
    // The script must end with a newline, as the closing state command is appended straight to it.
    // Launches within a test share the data folder, so each starts from what the last one left.
    ProgramRun launch(const std::string& script) const {
        return drive(script + "state\n", "--seed 1 --host " + host_ + " --data " + folder_.path("data"));
    }

    // The closing quote makes the scene's name match in full. The scripts here print no other
    // state, so the one found is where the run ended.
    static bool isIn(const ProgramRun& run, const std::string& scene) {
        return run.out.find(R"({"scene": ")" + scene + "\"") != std::string::npos;
    }

    // Declared before host_, whose initializer writes into this folder.
    const engine::TemporaryFolder folder_;
    std::string host_ = folder_.write("host.json", R"({"adverts": {"available": false}})");
};

TEST_F(TownJourney, UntilTheMapIsOpenedAgainLevelsAndLaunchesComeBackToTheTown) {
    const ProgramRun opened =
        launch("level 12\nautoplay\nwait 5\nhome 60\ntap MergeCommon/button_town.png\nuntil TownLayer 10\n");
    ASSERT_EQ(opened.status, 0) << opened.errors;
    EXPECT_TRUE(isIn(opened, "TownLayer")) << opened.out;

    const ProgramRun relaunched = launch("until TownLayer 20\nwait 2\n");
    EXPECT_TRUE(isIn(relaunched, "TownLayer")) << relaunched.out << relaunched.errors;

    // After this win the way home must end in the town, not on the map.
    const ProgramRun played = launch("level 13\nautoplay\nuntil GameSuccessLayer 60\nwait 4\nhome 60\n");
    EXPECT_TRUE(isIn(played, "TownLayer")) << played.out << played.errors;

    const ProgramRun back =
        launch("until TownLayer 20\nhome 30\ntap MergeCommon/button_map.png\nuntil MainMenuLayer 10\n");
    EXPECT_TRUE(isIn(back, "MainMenuLayer")) << back.out << back.errors;
    EXPECT_TRUE(isIn(launch("until MainMenuLayer 20\n"), "MainMenuLayer")) << "the map is the main screen again";
}

}  // namespace
}  // namespace plumvale
