// A new player's first run, its power cut once its first saves are on disk: the folders that the run made, the data
// folder's own among them, last with the saves in them.

#include <gtest/gtest.h>

#include <csignal>

#include "engine/system/Files.h"
#include "robust/FileSteps.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

constexpr int kKilled = 128 + SIGKILL;
/// The first launch, as far as its first saves are on disk, and then the first level that it opens, played and won.
const std::string kFirstSaves = "wait 5\nflush\n";
const std::string kThen = "autoplay\nuntil GameSuccessLayer 60\nflush\n";

int stepsOf(const std::string& script, const std::string& data) {
    const ProgramRun run = drive(script + "steps\n", "--data " + data);
    EXPECT_EQ(run.status, 0) << run.errors;
    return static_cast<int>(fileStepsIn(run.out).size());
}

TEST(FirstRun, APowerCutOnceItsFirstSavesAreWrittenLeavesThemToTheNextLaunch) {
    const engine::TemporaryFolder folder;
    // Each run makes its data folder, as a new installation does.
    const int written = stepsOf(kFirstSaves, folder.path("counted"));
    const int last = stepsOf(kFirstSaves + kThen, folder.path("whole"));
    ASSERT_GT(last, written);
    for (int cut = written + 1; cut <= last; ++cut) {
        SCOPED_TRACE("cut at step " + std::to_string(cut));
        const std::string data = folder.path("cut-" + std::to_string(cut));
        const ProgramRun run = drive(kFirstSaves + kThen, "--cut-at " + std::to_string(cut) + " --data " + data);
        ASSERT_EQ(run.status, kKilled) << run.errors;
        ASSERT_EQ(engine::Files::entryAt(data + "/Data"), engine::Files::Entry::Folder);
        const engine::FolderContents saves = recoveredSaves(data);
        EXPECT_TRUE(saves.contains("userdata.bin") && saves.contains("appdata.bin"));
        EXPECT_TRUE(saves.contains("Backup/mergedatabk.bin"));
    }
}

}  // namespace
}  // namespace plumvale
