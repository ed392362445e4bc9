/*
 * Plays the game through the driver, a process of its own that is given a script of commands, and
 * checks its exit status, its printed output, its errors and the files that it saves. A run that
 * gets the data folder of an earlier one goes on from its saves, which is how a test sees what was
 * recorded. Other tests give runs separate folders and compare what they print or save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <map>
#include <set>

#include "engine/system/Files.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

// The first run stops at the success screen and never leaves it, so the win has to be saved by
// then for the second process to find level 2.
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

TEST(LevelCommands, TheWayHomeLeavesAWinByItsOneAnswerPastTheCountersAtTheTop) {
    const engine::TemporaryFolder folder;
    const ProgramRun run =
        drive("level 12\nautoplay\nuntil GameSuccessLayer 60\nwait 3\nhome 30\nstate\n", "--data " + folder.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    // Level 13 is the one after the level just won, so the way home has kept the win.
    EXPECT_NE(run.out.find(R"({"scene": "MainMenuLayer", "dialog": null, "level": 13,)"), std::string::npos) << run.out;
}

TEST(LevelCommands, TheBackgroundInTheMiddleOfACascadeChangesNothing) {
    const engine::TemporaryFolder folder;
    const std::string file = folder.write("level.json", R"({"2": 9, "4": 7, "6": {"1": 50},
        "c": ["1,1,1,1,1", "3,3,3,3,3", "3,3,3,3,3", "3,3,3,3,3"], "e": ["", "", "", "3001000,1002000"]})");
    // Both runs play the same level and the same swap, and differ in what happens 0.6 s later.
    // After settling, board and state are printed for the comparison.
    const auto playWith = [&](const std::string& interruption) {
        return drive("level " + file + "\nswap 3 0 3 1\nwait 0.6\n" + interruption + "settle\nboard\nstate\n");
    };
    const ProgramRun plain = playWith("");
    ASSERT_EQ(plain.status, 0) << plain.errors;
    // A move must have been spent. If the swap had been refused, there would be no cascade to
    // interrupt and the two runs would agree for nothing.
    EXPECT_NE(plain.out.find(R"("moves": 8,)"), std::string::npos) << plain.out;
    // The wall clock jumps ten minutes while the game is in the background, and neither the board
    // nor the state may show it.
    EXPECT_EQ(playWith("background\nclock +600\nwait 1\nforeground\n").out, plain.out);
}

TEST(LevelCommands, TheClockSaysWhereTheWallClockStandsAfterTheWaitsAndMovesOfTheRun) {
    const engine::TemporaryFolder folder;
    const ProgramRun run =
        drive("clock\nwait 90\nclock -30\nclock\n", "--time 2027-01-03T12:00:00Z --data " + folder.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    // The first number is the given start, noon UTC on 3 January 2027. The second is 60 s later:
    // 90 waited, less the 30 that the clock was put back.
    EXPECT_EQ(run.out, "{\"wall\": 1798977600}\n{\"wall\": 1798977660}\n");
}

TEST(LevelCommands, TheLevelEditorsFileOfALevelPlaysAsTheGamesOwn) {
    const engine::TemporaryFolder folder;
    // The package's copy for the editor, in the property list that the editor writes; beside the driver.
    const std::string editorFile = "package/ConfigDev/Level/Level_12.plist";
    const ProgramRun own = drive("level 12\nboard\n", "--data " + folder.path("own"));
    const ProgramRun edited = drive("level " + editorFile + "\nboard\n", "--data " + folder.path("edited"));
    ASSERT_EQ(edited.status, 0) << edited.errors;
    // Two empty outputs would be equal too, so the game's own board must have been printed.
    EXPECT_GT(own.out.size(), 20u);
    EXPECT_EQ(edited.out, own.out);
}

TEST(LevelCommands, ALevelFileOfTheEditorBeyondTheLastLevelPlaysAndRecordsNothing) {
    const engine::TemporaryFolder folder;
    // The editor numbers a level that it adds after the last by its file's name.
    const std::string beyond = folder.path("Level_3051.plist");
    // The contents are those of level 12, so the number 3051 in the state below can come from the
    // file's name alone.
    ASSERT_EQ(runShell("cp package/ConfigDev/Level/Level_12.plist " + beyond).status, 0);
    const ProgramRun run =
        drive("level " + beyond + "\nstate\nautoplay\nuntil GameSuccessLayer 90\nwait 4\nhome 60\nstate\n",
              "--data " + folder.path("data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.out.find(R"({"scene": "GameLayer", "dialog": null, "level": 3051,)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("won\n"), std::string::npos) << run.out;
    // Home on the map at the last level, which stays the player's.
    EXPECT_NE(run.out.find(R"({"scene": "MainMenuLayer", "dialog": null, "level": 3050,)"), std::string::npos)
        << run.out;

    // The bare number is refused, although a file of that number has just been played.
    const ProgramRun byNumber = drive("level 3051\n");
    EXPECT_NE(byNumber.status, 0);
    EXPECT_NE(byNumber.errors.find("levels run from 1 to 3050"), std::string::npos) << byNumber.errors;
}

TEST(LevelCommands, AWayHomeThatRunsOutOfTimeSaysSo) {
    // The success screen's way leads home, but the map takes longer than a second to come.
    const ProgramRun run = drive("level 12\nautoplay\nuntil GameSuccessLayer 60\nwait 3\nhome 1\n");
    EXPECT_NE(run.status, 0);
    // The text is compared up to the point where the message goes on to tell what was there
    // instead.
    EXPECT_NE(run.errors.find("'home 1': no hub or level took input within 1 s, with "), std::string::npos)
        << run.errors;
}

// Contents by path, with the folder's own part cut off, so that the files of two folders can be
// matched. A file that cannot be read counts as empty, and a folder that does not exist throws.
std::map<std::string, std::string> filesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_regular_file()) files[path.substr(folder.size())] = engine::Files::readText(path).value_or("");
    }
    return files;
}

/// The files that one folder lacks or holds otherwise than the other.
std::set<std::string> differingFiles(const std::string& one, const std::string& other) {
    std::vector<std::pair<std::string, std::string>> differing;
    // This needs both sides sorted, which the maps are by their paths. A file with other contents
    // comes out twice, once from each side: "/a" with "1" and "/a" with "2" give two pairs, and
    // the set below makes one path of them.
    std::ranges::set_symmetric_difference(filesIn(one), filesIn(other), std::back_inserter(differing));
    std::set<std::string> paths;
    for (const auto& [path, contents] : differing) paths.insert(path);
    return paths;
}

TEST(LevelCommands, AScriptPlaysAndSavesTheSameInEveryProcess) {
    // A bonus time, then taps, drags, trips to the background and jumps of the clock on the map and in dialogs. The
    // saves hold the dates.
    const std::string script =
        "level 12\nautoplay\nuntil GameSuccessLayer 60\nstate\nmonkey 120\nstate\ntree\nbackground\n";
    // Without them a run starts with seed 1 at noon on 26 December 2026, UTC.
    const std::vector<std::string> options = {"", "", "--seed 1 --time 2026-12-26T12:00:00Z", "--seed 2",
                                              "--time 2026-12-26T12:00:01Z"};
    const engine::TemporaryFolder folder;
    const auto data = [&folder](std::size_t run) { return folder.path("data" + std::to_string(run)); };
    // Declared after the folder, the script and the options, so it is destroyed before them. A
    // future from std::async waits for its run when it is destroyed, so even an early return does
    // not take these from a run still going.
    std::vector<std::future<ProgramRun>> runs;
    for (std::size_t run = 0; run < options.size(); ++run) {
        // The index is captured by value, since the loop changes it while the runs are starting.
        runs.push_back(
            std::async(std::launch::async, [&, run] { return drive(script, options[run] + " --data " + data(run)); }));
    }

    const ProgramRun first = runs[0].get();
    ASSERT_EQ(first.status, 0) << first.errors;
    for (const std::size_t same : {1, 2}) {
        // Getting the output also waits for the process to end, which has to come before its files
        // are compared.
        EXPECT_EQ(runs[same].get().out, first.out) << options[same];
        EXPECT_EQ(differingFiles(data(0), data(same)), std::set<std::string>()) << options[same];
    }
    // The counterpart of the equal runs: another seed must change the output, or their agreement
    // would say little.
    EXPECT_NE(runs[3].get().out, first.out) << "the script leaves nothing to chance, and proves nothing";
    // This run's output is not compared, but its saves are, so it must have ended first.
    runs[4].wait();
    // The two runs started one second apart by the clock, and the saves must show it.
    EXPECT_NE(differingFiles(data(0), data(4)), std::set<std::string>()) << "the saves hold no time";
}

TEST(Journey, AFirstLaunchPlaysLevelOneAndTheNextGoesOnFromLevelTwo) {
    const engine::TemporaryFolder folder;
    const std::string options = "--seed 1 --data " + folder.path("data");
    const ProgramRun first =
        drive("until GameLayer\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nwait 5\nstate\n", options);
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_TRUE(first.out.starts_with("won\n")) << first.out;

    // The same state is expected from the first run after its win and from a new process on the
    // same data folder, which starts once the first has ended.
    for (const std::string& state : {first.out, drive("until MainMenuLayer\nstate\n", options).out}) {
        EXPECT_NE(state.find(R"("level": 2, "coins": 0, "lives": 5)"), std::string::npos) << state;
    }
}

}  // namespace
}  // namespace plumvale
