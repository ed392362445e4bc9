#include "support/Program.h"

#include <gtest/gtest.h>

#include "app/save/SaveWriter.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

TEST(Programs, WhatCannotWorkGetsOneClearLineAndAFailingExit) {
    const engine::TemporaryFolder folder;
    const std::string data = " --data " + folder.path("data");
    // Where the window would say it in a box, none shows without a display, and none waits for a click.
    const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ ";
    const struct {
        std::string command;
        const char* complaint;
    } cases[] = {
        {"./plumvale --fast", "Unknown option '--fast'"},
        {"./plumvale --seed 1", "Unknown option '--seed'"},
        {"./plumvale --size 720", "--size needs WxH"},
        {"./plumvale --data", "--data needs DIR"},
        {"./plumvale-drive --time tomorrow", "--time needs TIME"},
        {"./plumvale-drive --slow-disk 0", "--slow-disk needs MS"},
        {"./plumvale-drive absent.txt", "Cannot read the script"},
        {"./plumvale-drive --host " + folder.write("host.json", "{"), "Cannot use the host's settings"},
        {headless + "./plumvale" + data, "no display"},
        {headless + "./plumvale --data " + folder.write("file", "") + "/data", "Cannot write to the data folder"},
        {"flock " + folder.path("data/.lock") + " " + headless + "./plumvale" + data, "Another Plumvale is running"},
        {"cp plumvale-drive " + folder.path() + " && " + folder.path("plumvale-drive"), "package is missing"},
        {"echo 'jump' | ./plumvale-drive", "line 1, 'jump': unknown command"},
        {"echo 'wait -1' | ./plumvale-drive", "usage: wait S"},
        {"echo 'tap Unicorn' | ./plumvale-drive", "nothing visible is called Unicorn"},
        {"echo 'until Unicorn 0.1' | ./plumvale-drive", "no Unicorn appeared"},
        // A script saved with CRLF, and a line break within a line or a name: a CR would have a terminal write the
        // rest of the line over its start.
        {"printf 'wait 0.1\\r\\njump\\r\\n' | ./plumvale-drive", "line 2, 'jump': unknown command"},
        {"printf 'until Unicorn\\r0.1\\n' | ./plumvale-drive", "line 1, 'until Unicorn 0.1': no Unicorn appeared"},
        {"./plumvale-drive \"$(printf 'absent\\r\\n.txt')\"", "Cannot read the script absent  .txt"},
        {"./plumvale \"$(printf -- '--fa\\rst')\"", "Unknown option '--fa st'"},
    };
    for (const auto& [command, complaint] : cases) {
        const ProgramRun run = runShell(command);
        EXPECT_TRUE(run.status == 1 || run.status == 2) << command << ": " << run.status;
        EXPECT_NE(run.errors.find(complaint), std::string::npos) << command << ": " << run.errors;
        EXPECT_TRUE(run.errors.ends_with('\n')) << command << ": " << run.errors;
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << command << ": " << run.errors;
        EXPECT_EQ(std::ranges::count(run.errors, '\r'), 0) << command << ": " << run.errors;
        EXPECT_EQ(run.out, "");
    }
}

TEST(Programs, TheDriverEndsWithoutAWordAfterSittingInTheBackgroundForLongerThanTheWayOutsTime) {
    // The writer has written the background's save long before, and stops at once however little time is left.
    const engine::TemporaryFolder folder;
    const ProgramRun run = runShell("(echo background; sleep " + std::to_string(SaveWriter::kLeavingSeconds + 0.5) +
                                    ") | ./plumvale-drive --data " + folder.path("data"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
}

TEST(Programs, FifosInTheErrorLogsPlaceNeitherHoldTheGameAtItsEndNorKeepItsDataFolder) {
    const engine::TemporaryFolder folder;
    const std::string data = folder.path("data");
    ASSERT_EQ(runShell("mkdir " + data + " && mkfifo " + data + "/errors.log " + data + "/errors.log.tmp").status, 0);
    // A script that fails logs an error, which begins the log's file; a game held at its end would meet the timeout.
    const ProgramRun failed = runShell("timeout 20 ./plumvale-drive --data " + data, "tap Unicorn\n");
    EXPECT_EQ(failed.status, EXIT_FAILURE) << failed.errors;
    // A plain file by then, which a FIFO would not be: reading one would hold the test.
    EXPECT_EQ(runShell("test -f " + data + "/errors.log && grep -q 'nothing visible is called Unicorn' " + data +
                       "/errors.log")
                  .status,
              0);
    const ProgramRun next = runShell("./plumvale-drive --data " + data, "wait 0.1\n");
    EXPECT_EQ(next.status, 0) << next.errors;
}

TEST(Programs, HelpAndVersionNeedNoDisplay) {
    const std::string help = runShell("env -u DISPLAY -u XDG_DATA_HOME HOME=/home/newcomer ./plumvale --help").out;
    EXPECT_TRUE(help.starts_with("Usage: plumvale")) << help;
    EXPECT_NE(help.find("the saves live in /home/newcomer/.local/share/plumvale."), std::string::npos) << help;
    EXPECT_TRUE(runShell("env -u DISPLAY ./plumvale --version").out.starts_with("Plumvale 2."));
}

TEST(Programs, TheDriverFindsItsPackageFromAnyFolderAndFailsOnMissingContent) {
    const engine::TemporaryFolder folder;
    const ProgramRun run = runShell("p=$PWD; cd " + folder.path() + " && $p/plumvale-drive && test -s splash.png",
                                    "# a comment\n\nuntil Layer\ntree\nshot splash.png\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.out.find("  SplashLayer [0 0 480 853]"), std::string::npos) << run.out;

    const ProgramRun damaged =
        runShell("cp -rs $PWD/package " + folder.path() + " && cp plumvale-drive " + folder.path() + " && cd " +
                     folder.path() + " && rm package/*/Logo/Logo.png && ./plumvale-drive",
                 "wait 0.1\n");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.errors.find("missing picture: Logo/Logo.png"), std::string::npos) << damaged.errors;
}

}  // namespace
}  // namespace plumvale
