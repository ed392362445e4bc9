#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>

#include "app/records/AppSettings.h"
#include "app/save/Commit.h"
#include "app/save/FileConfig.h"
#include "app/save/SaveStep.h"
#include "app/user/ProfileData.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "level/Level.h"
#include "level/goals/LevelStar.h"
#include "support/FolderContents.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

using engine::FileFaults;

constexpr int kCoinsWon = 120;

/// How a process that was told to save ended.
enum class Ending { Killed, Finished };

/// A player whose next save changes the user file, the app file, a level file and a feature file, and their copies.
class Commit : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        reachLevel(3);
        before_ = contentsOf(FileConfig::getDataDirectory());
    }

    /// One step of the game that changes every kind of save.
    static void winAndSave() {
        const SaveStep step;
        user()->addCoins(kCoinsWon, TACoinBonus::None, false);
        user()->getCurrentLevel()->getLevelStar()->setStar(2);
        user()->unlockNextLevel();
        user()->saveLevelDataWithLevelID(3);
        user()->getProfileData()->setUserName("Ada");
        DataManager::sharedAppSettings()->setIsHintOn(false);
        DataManager::saveDataManager();
    }

    /// Saves in a process of its own, which dies at the step of the save that the test picks, counted from 1.
    static Ending saveKilledAt(std::function<bool(int, const FileFaults::Step&)> isFatal) {
        const pid_t child = fork();
        if (child == 0) {
            FileFaults::killWhen(
                [isFatal, number = 0](const FileFaults::Step& step) mutable { return isFatal(++number, step); });
            winAndSave();
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? Ending::Killed : Ending::Finished;
    }

    static Ending saveKilledAtStep(int fatal) {
        return saveKilledAt([fatal](int number, const FileFaults::Step&) { return number == fatal; });
    }

    static engine::FolderContents saves() { return contentsOf(FileConfig::getDataDirectory()); }
    void restoreTheSavesBefore() const { restoreFolder(FileConfig::getDataDirectory(), before_); }

    static void expectTheWin(int coins = kCoinsWon) {
        EXPECT_EQ(user()->getCoinCount(), coins);
        EXPECT_EQ(user()->getCurrentLevelID(), 4);
        EXPECT_EQ(user()->getProfileData()->getUserName(), "Ada");
        EXPECT_FALSE(DataManager::sharedAppSettings()->getIsHintOn());
    }

    engine::FolderContents before_;
};

bool isADraft(const std::string& name) {
    return name.ends_with(Files::kDraftSuffix) || name.ends_with("commit.list");
}

TEST_F(Commit, KilledAtAnyStepTheNextLaunchFindsEveryFileAsBeforeOrEveryFileAsAfter) {
    ASSERT_EQ(saveKilledAtStep(0), Ending::Finished);
    const engine::FolderContents after = saves();
    ASSERT_NE(after, before_);
    restoreTheSavesBefore();

    // Each kill, from the first step on, until the save outruns it.
    std::vector<bool> madeIt;
    for (int fatal = 1; saveKilledAtStep(fatal) == Ending::Killed; ++fatal) {
        SCOPED_TRACE("killed at step " + std::to_string(fatal));
        finishCommits();
        const engine::FolderContents found = saves();
        EXPECT_TRUE(found == before_ || found == after) << "some files old, some new, or a draft left";
        madeIt.push_back(found == after);
        restoreTheSavesBefore();
    }

    // The steps of the save, as this process takes them from where the kills began: a save that would write what the
    // files hold already writes nothing.
    restoreTheSavesBefore();
    const std::size_t earlier = FileFaults::steps().size();
    winAndSave();
    std::vector<FileFaults::Step> steps = FileFaults::steps();
    steps.erase(steps.begin(), steps.begin() + earlier);
    ASSERT_EQ(madeIt.size(), steps.size());
    const auto commitPoint = std::ranges::find_if(steps, [](const FileFaults::Step& step) {
        return step.change == FileFaults::Change::Rename && step.path == FileConfig::getCommitListPath();
    });
    ASSERT_NE(commitPoint, steps.end());
    const std::size_t madeFrom = commitPoint - steps.begin() + 1;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        EXPECT_EQ(madeIt[step], step >= madeFrom) << "killed at " << steps[step].path;
    }
}

TEST_F(Commit, SyncsEachDraftsDataAloneAndEachFolderOnceForTheListAndOnceForTheRenames) {
    const auto syncs = [] {
        return std::pair(FileFaults::syncs(FileFaults::Sync::DataOnly), FileFaults::syncs(FileFaults::Sync::Whole));
    };
    const std::size_t earlier = FileFaults::steps().size();
    const auto [dataOnlyBefore, wholeBefore] = syncs();
    winAndSave();
    const auto [dataOnly, whole] = syncs();

    std::map<FileFaults::Change, int> changes;
    std::set<std::string> foldersSynced;
    const std::vector<FileFaults::Step> steps = FileFaults::steps();
    for (auto step = steps.begin() + static_cast<std::ptrdiff_t>(earlier); step != steps.end(); ++step) {
        ++changes[step->change];
        if (step->change == FileFaults::Change::Sync) foldersSynced.insert(step->path);
    }
    const int drafts = changes[FileFaults::Change::Write];
    // The saves, their copies and the list.
    EXPECT_GT(drafts, 4);
    EXPECT_EQ(changes[FileFaults::Change::Rename], drafts);
    EXPECT_EQ(dataOnly - dataOnlyBefore, drafts);
    // The list's folder as the list is put in place, then each folder once its drafts have taken their files' names.
    EXPECT_EQ(foldersSynced, (std::set{FileConfig::getDataDirectory(), FileConfig::getBackupDirectory()}));
    EXPECT_EQ(changes[FileFaults::Change::Sync], 3);
    EXPECT_EQ(whole - wholeBefore, 3);
}

TEST_F(Commit, AKillBetweenTheListAndTheRenamesIsFinishedByTheNextLaunch) {
    const auto renamesASave = [](int, const FileFaults::Step& step) {
        return step.change == FileFaults::Change::Rename && step.path.ends_with(".bin");
    };
    ASSERT_EQ(saveKilledAt(renamesASave), Ending::Killed);
    ASSERT_TRUE(Files::fileExists(FileConfig::getCommitListPath()));

    relaunch();
    expectTheWin();
    for (const auto& [name, contents] : saves()) EXPECT_FALSE(isADraft(name)) << name;
}

TEST_F(Commit, AKillHalfwayThroughADraftLeavesTheOldSavesAndTheNextLaunchRemovesEveryStrayDraft) {
    const auto writesTheSecondDraft = [drafts = 0](int, const FileFaults::Step& step) mutable {
        return step.change == FileFaults::Change::Write && ++drafts == 2;
    };
    ASSERT_EQ(saveKilledAt(writesTheSecondDraft), Ending::Killed);
    // Left by a crash in the middle of another file's write.
    dataFolder_.write("Data/Backup/profiledatabk.bin.tmp", "half a draft");

    relaunch();
    EXPECT_EQ(user()->getCoinCount(), 0);
    EXPECT_EQ(user()->getCurrentLevelID(), 3);
    EXPECT_NE(user()->getProfileData()->getUserName(), "Ada");
    for (const auto& [name, contents] : saves()) EXPECT_FALSE(isADraft(name)) << name;
}

TEST_F(Commit, ALeftListChangesNothingBesideTheSaves) {
    const std::string outside = dataFolder_.write("host.json", "the host's");
    dataFolder_.write("host.json.tmp", "a draft that is not the game's");
    dataFolder_.write("Data/commit.list", "replace ../host.json\nremove ../host.json\nremove Backup/../../host.json\n");

    relaunch();
    EXPECT_EQ(Files::readText(outside), "the host's");
    EXPECT_FALSE(Files::fileExists(FileConfig::getCommitListPath()));
}

TEST_F(Commit, AFullDiskLeavesTheOldSavesWholeAndTheNextCommitWritesAllThatChangedMeanwhile) {
    FileFaults::fillDisk(true);
    winAndSave();
    EXPECT_EQ(saves(), before_);

    FileFaults::fillDisk(false);
    user()->addCoins(1, TACoinBonus::None, false);
    DataManager::saveDataManager();
    relaunch();
    expectTheWin(kCoinsWon + 1);
}

}  // namespace
}  // namespace plumvale
