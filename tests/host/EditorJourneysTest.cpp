#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// What was printed between the first `state` and the second: here the play-test's board.
std::string betweenFirstStates(const std::string& out) {
    const std::size_t first = out.find("{\"scene\"");
    if (first == std::string::npos) return "";
    const std::size_t from = out.find('\n', first) + 1;
    return out.substr(from, out.find("{\"scene\"", from) - from);
}

TEST(EditorJourney, ADeveloperPlayTestsALevelAndEveryWayOutLeadsBackToItsCanvas) {
    const engine::TemporaryFolder folder;
    const std::string data = folder.path("data");
    // From the developer menu to level 12's canvas; on its info screen orange goes, the tutorial too, and the seed
    // becomes 4242.
    const std::string script =
        "until TestLayer\ntap 关卡编辑器\nuntil AllLevelsEditerLayer\ntap 关卡12\nuntil LevelEditerLayer\nwait 1\n"
        "tap 基础信息\nuntil LevelInfoEditerLayer\ntap Item/Item_0_6.png\ntap 是\ntap 0\ntype 4242\ntap 完成\n"
        "until LevelEditerLayer\nwait 1\nstate\n"
        // A win, then the success screen's button.
        "tap 试玩\nuntil EditerGameLayer\nwait 1\nboard\nstate\nautoplay\nuntil GameSuccessLayer 90\n"
        "wait 3\ntap Next level\nuntil LevelEditerLayer\nwait 1\n"
        // The back key, and the settings button.
        "tap 试玩\nuntil EditerGameLayer\nwait 4\nback\nuntil LevelEditerLayer\nwait 1\n"
        "tap 试玩\nuntil EditerGameLayer\nwait 4\ntap GameLayer/button_settings.png\nuntil LevelEditerLayer\n";
    const ProgramRun run = drive(script, "--developer --data " + data);
    // Each `until` fails the run when its screen does not come.
    ASSERT_EQ(run.status, 0) << run.errors << run.out;
    EXPECT_NE(run.out.find("won\n"), std::string::npos);

    // What the play-test saved plays the same deal in the game.
    const std::string file = data + "/Level/Level_12.plist";
    const std::optional<std::string> saved = engine::Files::readText(file);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("<integer>4242</integer>"), std::string::npos);
    EXPECT_NE(saved->find("<string>1,2,3,5</string>"), std::string::npos) << "the colours without orange";
    const ProgramRun replay = drive("level " + file + "\nboard\n", "--data " + folder.path("game"));
    ASSERT_EQ(replay.status, 0) << replay.errors;
    const std::string shown = betweenFirstStates(run.out);
    EXPECT_GT(shown.size(), 20u) << run.out;
    EXPECT_EQ(replay.out, shown);
}

}  // namespace
}  // namespace plumvale
