#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "app/save/FileConfig.h"
#include "app/save/SaveStep.h"
#include "engine/base/HostCall.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "robust/FileSteps.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

using engine::FileFaults;
using engine::Files;

/// One step of the game that saves two files.
using Save = void (*)();

void writeBothAlone() {
    const engine::HostCall call;
    ASSERT_TRUE(Files::write(FileConfig::getUserDataFilePath(), "new user"));
    ASSERT_TRUE(Files::write(FileConfig::getAppDataFilePath(), "new app"));
}

void writeBothInTheCallsCommit() {
    const engine::HostCall call;
    SaveStep::write(FileConfig::getUserDataFilePath(), "new user");
    SaveStep::write(FileConfig::getAppDataFilePath(), "new app");
}

/// Makes the save in a process of its own that dies at the step, counted from the save's first.
void saveKilledAt(Save save, int step) {
    const pid_t child = fork();
    if (child == 0) {
        FileFaults::killAt(static_cast<int>(FileFaults::steps().size()) + step);
        save();
        _exit(EXIT_SUCCESS);
    }
    waitpid(child, nullptr, 0);
}

/// The kills at each step of the save that the check finds to have left a mix.
std::vector<int> mixedKills(Save save) {
    const engine::DataFolder data;
    Files::createFolder(FileConfig::getDataDirectory());
    EXPECT_TRUE(Files::write(FileConfig::getUserDataFilePath(), "old user"));
    EXPECT_TRUE(Files::write(FileConfig::getAppDataFilePath(), "old app"));
    const engine::FolderContents before = engine::contentsOf(FileConfig::getDataDirectory());

    // The save's steps, as its call makes them.
    const std::size_t earlier = FileFaults::steps().size();
    save();
    std::vector<FileStep> steps;
    for (std::size_t step = earlier; step < FileFaults::steps().size(); ++step)
        steps.push_back({"", FileFaults::steps()[step].call});
    const engine::FolderContents after = engine::contentsOf(FileConfig::getDataDirectory());

    std::map<int, engine::FolderContents> recovered{{std::ssize(steps) + 1, after}};
    std::vector<int> kills;
    for (int step = 1; step <= std::ssize(steps); ++step) {
        engine::restoreFolder(FileConfig::getDataDirectory(), before);
        saveKilledAt(save, step);
        recovered[step] = recoveredSaves(data.path());
        kills.push_back(step);
    }
    return killsThatMixedSaves(
        gameStepsOf(steps), kills, [&](int step) -> const auto& { return recovered[step]; });
}

TEST(MixedSaves, TheCheckCatchesTwoFilesWrittenWithoutACommitAndPassesThemInOne) {
    // Each file is a draft, a rename and a sync: from after the first rename to the second, the first file is new and
    // the second old.
    EXPECT_EQ(mixedKills(writeBothAlone), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(mixedKills(writeBothInTheCallsCommit), std::vector<int>());
}

}  // namespace
}  // namespace plumvale
