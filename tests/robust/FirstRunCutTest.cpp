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
    // Gives what the cut run said.
    const auto expectTheFirstSaves = [&](const Stop& cut) {
        SCOPED_TRACE(describe(cut));
        const std::string data = folder.path("cut-" + std::to_string(cut.step) + "-" + std::to_string(cut.losing));
        const ProgramRun run = drive(kFirstSaves + kThen, optionsOf(cut) + " --data " + data);
        EXPECT_EQ(run.status, kKilled) << run.errors;
        if (engine::Files::entryAt(data + "/Data") != engine::Files::Entry::Folder) {
            ADD_FAILURE() << "the cut took the saves' folder";
            return run.errors;
        }
        const engine::FolderContents saves = recoveredSaves(data);
        EXPECT_TRUE(saves.contains("userdata.bin") && saves.contains("appdata.bin"));
        EXPECT_TRUE(saves.contains("Backup/mergedatabk.bin"));
        return run.errors;
    };
    for (int step = written + 1; step <= last; ++step) {
        const Stop all{Fault::PowerCut, step};
        const std::string errors = expectTheFirstSaves(all);
        for (const Stop& alone : eachLosingAlone(all, errors)) expectTheFirstSaves(alone);
    }
}

}  // namespace
}  // namespace plumvale
