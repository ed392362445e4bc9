#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "app/save/Commit.h"
#include "app/save/FileConfig.h"
#include "app/save/SaveStep.h"
#include "app/save/SaveWriter.h"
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

/// Gives the data folder an old user file and an old app file, and says what it then holds.
engine::FolderContents writeOldSaves() {
    Files::createFolder(FileConfig::getDataDirectory());
    EXPECT_TRUE(Files::write(FileConfig::getUserDataFilePath(), "old user"));
    EXPECT_TRUE(Files::write(FileConfig::getAppDataFilePath(), "old app"));
    return engine::contentsOf(FileConfig::getDataDirectory());
}

/// The kills at each step of the save that the check finds to have left a mix.
std::vector<int> mixedKills(Save save) {
    const engine::DataFolder data;
    const engine::FolderContents before = writeOldSaves();

    // The save's steps, as its call makes them.
    const std::size_t earlier = FileFaults::steps().size();
    save();
    std::vector<FileStep> steps;
    for (std::size_t step = earlier; step < FileFaults::steps().size(); ++step)
        steps.push_back({"", FileFaults::steps()[step].call});
    const engine::FolderContents after = recoveredSaves(data.path());
    // Each kill saves from where this process began, with no list standing.
    finishCommits();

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

/// Steps that the held writer writes as one commit once they have all been made: the second and the third made while
/// it writes the first, which fails, or before it writes at all.
struct Group {
    const char* name;
    bool firstFails;
};

void makeTheGroup(const Group& group) {
    SaveWriter::setPace(SaveWriter::Pace::Held);
    const int earlier = static_cast<int>(FileFaults::steps().size());
    if (group.firstFails) FileFaults::failAt(earlier + 1);
    writeBothInTheCallsCommit();
    // The first commit fails, and its steps wait for the next.
    if (group.firstFails) {
        EXPECT_FALSE(SaveWriter::flush(10));
    }
    {
        const engine::HostCall call;
        SaveStep::write(FileConfig::getDataFilePath(FileConfig::kDataFileName_VideoAdData), "new adverts");
    }
    {
        const engine::HostCall call;
        SaveStep::write(FileConfig::getUserDataFilePath(), "newer user");
    }
    EXPECT_TRUE(SaveWriter::flush(10));
}

/// What the next launch finds after the group was made in a process of its own that died at the step, counted from
/// the group's first; 0 lets it live.
engine::FolderContents foundAfterKillAt(const Group& group, int step, const engine::DataFolder& data) {
    const pid_t child = fork();
    if (child == 0) {
        if (step > 0) FileFaults::killAt(static_cast<int>(FileFaults::steps().size()) + step);
        makeTheGroup(group);
        _exit(EXIT_SUCCESS);
    }
    waitpid(child, nullptr, 0);
    return recoveredSaves(data.path());
}

class GroupCommit : public ::testing::TestWithParam<Group> {};

TEST_P(GroupCommit, KilledAtAnyStepKeepsAllOfItOrNoneAndNeverALaterStepWithoutTheEarlierOnes) {
    const engine::DataFolder data;
    const engine::FolderContents before = writeOldSaves();

    const std::size_t earlier = FileFaults::steps().size();
    makeTheGroup(GetParam());
    const int steps = static_cast<int>(FileFaults::steps().size() - earlier);
    const engine::FolderContents after = recoveredSaves(data.path());
    // Each kill makes the group from where this process began, with no list standing.
    finishCommits();
    EXPECT_EQ(after.at("userdata.bin"), "newer user");
    EXPECT_EQ(after.at("videoaddata.bin"), "new adverts");
    EXPECT_EQ(after.at("appdata.bin"), "new app");

    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        engine::restoreFolder(FileConfig::getDataDirectory(), before);
        const engine::FolderContents found = foundAfterKillAt(GetParam(), step, data);
        EXPECT_TRUE(found == before || found == after) << "a part of the group, or a later step without an earlier";
    }
}

INSTANTIATE_TEST_SUITE_P(Of, GroupCommit, ::testing::Values(Group{"Written", false}, Group{"AfterAFailure", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MixedSaves, TheCheckCatchesTwoFilesWrittenWithoutACommitAndPassesThemInOne) {
    // A commit is on disk when its call ends, as on the virtual clock, so that the kills fall in it and the folder is
    // not copied while the writer renames in it.
    SaveWriter::setPace(SaveWriter::Pace::Lockstep);
    // Each file is a draft, a rename and a sync: from after the first rename to the second, the first file is new and
    // the second old.
    EXPECT_EQ(mixedKills(writeBothAlone), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(mixedKills(writeBothInTheCallsCommit), std::vector<int>());
}

}  // namespace
}  // namespace plumvale
