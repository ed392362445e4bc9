#include <gtest/gtest.h>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

TEST(LevelCommands, AFreshInstallOpensTheTutorialAndItsWinIsSaved) {
    const engine::TemporaryFolder folder;
    const std::string data = "--data " + folder.path("data");
    const ProgramRun first =
        drive("wait 1\nuntil SplashLayer 0\nuntil GuideLayer\nautoplay\nuntil GameSuccessLayer 90\nstate\n", data);
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_TRUE(
        first.out.starts_with("won\n"
                              R"({"scene": "GameLayer", "dialog": "GameSuccessLayer", "level": 1,)"))
        << first.out;

    const std::string afterKill = drive("state\n", data).out;
    EXPECT_NE(afterKill.find(R"("level": 2,)"), std::string::npos) << afterKill;
    EXPECT_NE(afterKill.find(R"("lives": 5,)"), std::string::npos) << afterKill;
}

TEST(LevelCommands, TheBackgroundInTheMiddleOfACascadeChangesNothing) {
    const engine::TemporaryFolder folder;
    const std::string file = folder.write("level.json", R"({"2": 9, "4": 7, "6": {"1": 50},
        "c": ["1,1,1,1,1", "3,3,3,3,3", "3,3,3,3,3", "3,3,3,3,3"], "e": ["", "", "", "3001000,1002000"]})");
    const auto playWith = [&](const std::string& interruption) {
        return drive("level " + file + "\nswap 3 0 3 1\nwait 0.6\n" + interruption + "settle\nboard\nstate\n");
    };
    const ProgramRun plain = playWith("");
    ASSERT_EQ(plain.status, 0) << plain.errors;
    EXPECT_NE(plain.out.find(R"("moves": 8,)"), std::string::npos) << plain.out;
    EXPECT_EQ(playWith("background\nclock +600\nwait 1\nforeground\n").out, plain.out);
}

TEST(Journey, AFirstLaunchPlaysLevelOneAndTheNextGoesOnFromLevelTwo) {
    const engine::TemporaryFolder folder;
    const std::string options = "--seed 1 --data " + folder.path("data");
    const ProgramRun first =
        drive("until GameLayer\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nwait 5\nstate\n", options);
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_TRUE(first.out.starts_with("won\n")) << first.out;

    for (const std::string& state : {first.out, drive("until MainMenuLayer\nstate\n", options).out}) {
        EXPECT_NE(state.find(R"("level": 2, "coins": 0, "lives": 5)"), std::string::npos) << state;
    }
}

}  // namespace
}  // namespace plumvale
