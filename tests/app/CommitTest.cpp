#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <set>

#include "app/records/AppSettings.h"
#include "app/save/Commit.h"
#include "app/save/CommitList.h"
#include "app/save/FileConfig.h"
#include "app/save/SaveStep.h"
#include "app/user/ProfileData.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "level/Level.h"
#include "level/goals/LevelStar.h"
#include "support/FolderContents.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "support/PowerCut.h"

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
        // As a launch leaves them: no list standing.
        finishCommits();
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
    static Ending saveKilledAt(std::function<bool(int, const FileFaults::Step&)> isFatal,
                               const std::function<void()>& save = winAndSave) {
        const pid_t child = fork();
        if (child == 0) {
            FileFaults::killWhen(
                [isFatal, number = 0](const FileFaults::Step& step) mutable { return isFatal(++number, step); });
            save();
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? Ending::Killed : Ending::Finished;
    }

    static Ending saveKilledAtStep(int fatal, const std::function<void()>& save = winAndSave) {
        return saveKilledAt([fatal](int number, const FileFaults::Step&) { return number == fatal; }, save);
    }

    /// What a launch finds, in a process of its own, so that this one keeps the list that it has left standing. The
    /// launch must find nothing torn.
    static engine::FolderContents savesAsALaunchFindsThem() {
        if (const pid_t child = fork(); child == 0) {
            const engine::LogCapture log;
            finishCommits();
            for (const std::string& error : log.errors) std::cerr << error << '\n';
            _exit(log.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
        } else {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the launch logged an error";
        }
        return saves();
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
    return std::ranges::any_of(kDraftSuffixes, [&](std::string_view suffix) { return name.ends_with(suffix); });
}

/// The list that the last commit leaves standing, empty when none stands.
std::string standingList() {
    return Files::readText(FileConfig::getCommitListPath()).value_or("");
}

/// Picks steps of the file layer, from the first that it is shown.
using StepPicker = std::function<bool(const FileFaults::Step& step)>;

bool syncsTheSaves(const FileFaults::Step& step) {
    return step.change == FileFaults::Change::Sync && step.path == FileConfig::getDataDirectory();
}

/// The sync of the list's folder once the list is in place, the list's and the drafts' folders having been synced
/// before it.
StepPicker syncsTheListsFolder() {
    return [listInPlace = false](const FileFaults::Step& step) mutable {
        listInPlace =
            listInPlace || (step.change == FileFaults::Change::Rename && step.path == FileConfig::getCommitListPath());
        return listInPlace && syncsTheSaves(step);
    };
}

TEST_F(Commit, KilledAtAnyStepTheNextLaunchFindsEveryFileAsBeforeOrEveryFileAsAfter) {
    ASSERT_EQ(saveKilledAtStep(0), Ending::Finished);
    finishCommits();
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

/// The changes that the file layer makes from `earlier` on, by kind, and the folders that it syncs, with the list's
/// commit point among them.
struct StepsSince {
    static constexpr char kCommitPoint[] = "the list in place";

    explicit StepsSince(std::size_t earlier) {
        const std::vector<FileFaults::Step> steps = FileFaults::steps();
        for (auto step = steps.begin() + static_cast<std::ptrdiff_t>(earlier); step != steps.end(); ++step) {
            ++changes[step->change];
            if (step->change == FileFaults::Change::Sync) foldersSynced.push_back(step->path);
            if (step->change == FileFaults::Change::Rename && step->path == FileConfig::getCommitListPath()) {
                foldersSynced.emplace_back(kCommitPoint);
            }
        }
    }
    std::map<FileFaults::Change, int> changes;
    std::vector<std::string> foldersSynced;
};

TEST_F(Commit, SyncsEachDraftsDataAloneAndEveryFolderOfADraftOnceBeforeTheListLasts) {
    const auto measured = [](const std::function<void()>& save) {
        const std::size_t earlier = FileFaults::steps().size();
        const int dataOnly = FileFaults::syncs(FileFaults::Sync::DataOnly);
        save();
        return std::pair(StepsSince(earlier), FileFaults::syncs(FileFaults::Sync::DataOnly) - dataOnly);
    };
    const auto [first, firstDataOnly] = measured(winAndSave);
    const int drafts = first.changes.at(FileFaults::Change::Write);
    // The saves, their copies and the list.
    EXPECT_GT(drafts, 4);
    EXPECT_EQ(first.changes.at(FileFaults::Change::Rename), drafts);
    EXPECT_EQ(firstDataOnly, drafts);
    // Every draft lasts before the list does, the list's own folder's too; that folder's sync once the list is in
    // place makes the list last; the list stays, nothing is removed.
    const std::vector<std::string> synced = {FileConfig::getDataDirectory(), FileConfig::getBackupDirectory(),
                                             StepsSince::kCommitPoint, FileConfig::getDataDirectory()};
    EXPECT_EQ(first.foldersSynced, synced);
    EXPECT_FALSE(first.changes.contains(FileFaults::Change::Remove));

    // Of the user file alone: the backups' folder is synced for the renames of the commit before, before the list too.
    const auto [next, nextDataOnly] = measured([] {
        user()->addCoins(1, TACoinBonus::None, false);
        DataManager::saveDataManager();
    });
    EXPECT_EQ(nextDataOnly, next.changes.at(FileFaults::Change::Write));
    EXPECT_EQ(next.foldersSynced, synced);

    relaunch();
    expectTheWin(kCoinsWon + 1);
}

TEST_F(Commit, APowerCutThatUndoesARenameOfTheCommitBeforeLosesNeitherCommit) {
    const std::string user = FileConfig::getUserDataFilePath();
    const std::string userCopy = FileConfig::getUserDataFilePathForBackup();
    const std::string app = FileConfig::getAppDataFilePath();
    ASSERT_TRUE(commitChanges({{user, "user 1"}, {userCopy, "copy 1"}}));

    // Killed as the next commit syncs the list's folder once its list is in place.
    if (const pid_t child = fork(); child == 0) {
        FileFaults::killWhen(syncsTheListsFolder());
        std::ignore = commitChanges({{app, "app 2"}, {user, "user 2"}});
        _exit(EXIT_SUCCESS);
    } else {
        waitpid(child, nullptr, 0);
    }
    // The copy's rename found undone all the same, as by a disk that lost its folder's sync: its draft is back, its
    // file as before.
    ASSERT_TRUE(Files::write(userCopy, "copy 0"));
    ASSERT_TRUE(Files::writeDraft(userCopy + Files::kDraftSuffix, "copy 1"));

    finishCommits();
    EXPECT_EQ(Files::readText(user), "user 2");
    EXPECT_EQ(Files::readText(userCopy), "copy 1");
    EXPECT_EQ(Files::readText(app), "app 2");
    for (const auto& [name, contents] : saves()) EXPECT_FALSE(isADraft(name)) << name;
}

TEST_F(Commit, KilledAtAnyStepOfTheCommitAfterOneWhoseListStandsTheNextLaunchFindsOneOrTheOther) {
    const auto spendAndRename = [] {
        user()->addCoins(-kCoinsWon / 2, TACoinBonus::None, false);
        user()->getProfileData()->setUserName("Bea");
        DataManager::saveDataManager();
    };
    winAndSave();
    ASSERT_TRUE(Files::fileExists(FileConfig::getCommitListPath()));
    const engine::FolderContents standing = saves();
    const engine::FolderContents first = savesAsALaunchFindsThem();
    restoreFolder(FileConfig::getDataDirectory(), standing);
    ASSERT_EQ(saveKilledAtStep(0, spendAndRename), Ending::Finished);
    const engine::FolderContents second = savesAsALaunchFindsThem();
    ASSERT_NE(first, second);

    std::set<bool> madeIt;
    for (int fatal = 1;; ++fatal) {
        restoreFolder(FileConfig::getDataDirectory(), standing);
        if (saveKilledAtStep(fatal, spendAndRename) == Ending::Finished) break;
        SCOPED_TRACE("killed at step " + std::to_string(fatal));
        const engine::FolderContents found = savesAsALaunchFindsThem();
        // The next commit's drafts stand under the names of the drafts that the standing list names.
        EXPECT_TRUE(found == first || found == second) << "some files old, some new, or a draft left";
        madeIt.insert(found == second);
    }
    EXPECT_EQ(madeIt, (std::set{false, true}));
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

/// A list that a kill left after the user file's rename and before the app file's, and what became of the app file's
/// draft since.
struct LeftDraft {
    const char* what;
    bool draftGone;
    std::optional<std::string> app;
};

TEST_F(Commit, ALaunchLooksAtTheFileOfEveryListedDraftThatIsGoneAndSaysWhenItLacksTheChange) {
    const std::string user = FileConfig::getUserDataFilePath();
    const std::string app = FileConfig::getAppDataFilePath();
    const LeftDraft cases[] = {
        {"left as the kill left it", false, "app 2"},
        {"taken by a power cut", true, Files::readText(app)},
    };
    for (const LeftDraft& left : cases) {
        SCOPED_TRACE(left.what);
        restoreTheSavesBefore();
        const auto renamesTheApp = [&](int, const FileFaults::Step& step) {
            return step.change == FileFaults::Change::Rename && step.path == app;
        };
        const auto commitBoth = [&] { std::ignore = commitChanges({{user, "user 2"}, {app, "app 2"}}); };
        ASSERT_EQ(saveKilledAt(renamesTheApp, commitBoth), Ending::Killed);
        ASSERT_EQ(Files::readText(user), "user 2");
        if (left.draftGone) {
            ASSERT_TRUE(Files::remove(app + Files::kDraftSuffix));
        }

        const engine::LogCapture log;
        finishCommits();
        EXPECT_EQ(Files::readText(app), left.app);
        EXPECT_EQ(standingList(), "");
        if (left.draftGone) {
            EXPECT_TRUE(log.hasOneErrorAbout("A save was torn: appdata.bin")) << testing::PrintToString(log.errors);
        } else {
            EXPECT_EQ(log.errors, std::vector<std::string>());
        }
    }
}

TEST_F(Commit, ADraftTakenFromBesideItsCommitBeforeItsRenameIsReportedAsATornSave) {
    const std::string user = FileConfig::getUserDataFilePath();
    const std::string draft = listed({user, "user 2"}).draft;
    // Something beside the game takes the draft once the list is in place.
    FileFaults::failWhen([draft, listInPlace = syncsTheListsFolder()](const FileFaults::Step& step) mutable {
        if (listInPlace(step)) unlink(draft.c_str());
        return false;
    });
    const engine::LogCapture log;
    const bool committed = commitChanges({{user, "user 2"}, {FileConfig::getAppDataFilePath(), "app 2"}});
    FileFaults::failWhen(nullptr);
    EXPECT_TRUE(committed);
    EXPECT_TRUE(log.hasOneErrorAbout("A save was torn: userdata.bin")) << testing::PrintToString(log.errors);
    EXPECT_EQ(Files::readText(FileConfig::getAppDataFilePath()), "app 2");
}

TEST_F(Commit, ALaunchMakesTheSavesFoldersBeforeItFinishesAListThatChangesAFileInOne) {
    const std::string user = FileConfig::getUserDataFilePath();
    const auto renamesTheUserFile = [&](int, const FileFaults::Step& step) {
        return step.change == FileFaults::Change::Rename && step.path == user;
    };
    const auto commitBoth = [&] {
        std::ignore = commitChanges({{user, "user 2"}, {FileConfig::getUserDataFilePathForBackup(), std::nullopt}});
    };
    ASSERT_EQ(saveKilledAt(renamesTheUserFile, commitBoth), Ending::Killed);
    // The backups' folder gone meanwhile, as a cleaner or the player may leave it: the copy's removal is made.
    ASSERT_TRUE(Files::removeFolder(FileConfig::getBackupDirectory()));

    const engine::LogCapture log;
    finishCommits();
    EXPECT_EQ(log.errors, std::vector<std::string>());
    EXPECT_EQ(standingList(), "");
    EXPECT_EQ(Files::readText(user), "user 2");
    EXPECT_TRUE(Files::folderExists(FileConfig::getBackupDirectory()));
}

TEST_F(Commit, AKillHalfwayThroughADraftLeavesTheOldSavesAndTheNextLaunchRemovesEveryStrayDraft) {
    const auto writesTheSecondDraft = [drafts = 0](int, const FileFaults::Step& step) mutable {
        return step.change == FileFaults::Change::Write && ++drafts == 2;
    };
    ASSERT_EQ(saveKilledAt(writesTheSecondDraft), Ending::Killed);
    // Left by crashes in the middle of other files' writes, under either of a draft's names.
    dataFolder_.write("Data/Backup/profiledatabk.bin.tmp", "half a draft");
    dataFolder_.write("Data/Backup/mergedatabk.bin.tmp2", "half a draft");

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
    EXPECT_EQ(standingList().find("host.json"), std::string::npos) << standingList();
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

/// A commit of the user file and others after one that changed it too: the draft of the later one must not outlast the
/// earlier one's rename, which a power cut may take back.
struct SecondCommit {
    const char* what;
    std::vector<FileChange> (*changes)();
};

const SecondCommit kSecondCommits[] = {
    {"the user file alone",
     [] {
         return std::vector<FileChange>{{FileConfig::getUserDataFilePath(), "user 2"}};
     }},
    {"the user file and the app file",
     [] {
         return std::vector<FileChange>{{FileConfig::getAppDataFilePath(), "app 2"},
                                        {FileConfig::getUserDataFilePath(), "user 2"}};
     }},
    {"the copy and a removal of the app file",
     [] {
         return std::vector<FileChange>{{FileConfig::getUserDataFilePathForBackup(), "copy 2"},
                                        {FileConfig::getAppDataFilePath(), std::nullopt}};
     }},
};

TEST_F(Commit, APowerCutAtAnyStepOfTwoCommitsInARowLeavesEachWholeOrAbsentAndInOrder) {
    const std::vector<FileChange> first = {{FileConfig::getUserDataFilePath(), "user 1"},
                                           {FileConfig::getUserDataFilePathForBackup(), "copy 1"}};
    for (const SecondCommit& second : kSecondCommits) {
        SCOPED_TRACE(second.what);
        restoreTheSavesBefore();
        // As a launch on them would: the commits of the case before are not this one's.
        finishCommits();
        ASSERT_TRUE(commitChanges(first));
        const engine::FolderContents afterFirst = savesAsALaunchFindsThem();
        ASSERT_TRUE(commitChanges(second.changes()));
        const engine::FolderContents afterBoth = savesAsALaunchFindsThem();

        // Each in a process of its own, which makes both commits from the saves before them, and gives what its cut
        // said; nothing once the commits outran the cut.
        const std::size_t earlier = FileFaults::steps().size();
        const std::string said = dataFolder_.path("cut.txt");
        const auto cutAt = [&](int cut, int losing) -> std::optional<std::string> {
            restoreTheSavesBefore();
            const pid_t child = fork();
            if (child == 0) {
                dup2(open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
                FileFaults::cutAt(static_cast<int>(earlier) + cut, losing);
                finishCommits();
                if (commitChanges(first) && commitChanges(second.changes())) _exit(EXIT_SUCCESS);
                _exit(EXIT_FAILURE);
            }
            int status = 0;
            waitpid(child, &status, 0);
            if (!WIFSIGNALED(status)) return std::nullopt;
            return Files::readText(said).value_or("");
        };
        std::set<engine::FolderContents> found;
        const auto expectOneOrTheOther = [&](int cut, int losing) {
            const engine::FolderContents saves = savesAsALaunchFindsThem();
            EXPECT_TRUE(saves == before_ || saves == afterFirst || saves == afterBoth)
                << "cut at step " << cut << ", losing change " << losing;
            found.insert(saves);
        };
        // Where a cut falls on a sync, it may also lose any one change that the sync would have made last alone.
        for (int cut = 1;; ++cut) {
            const std::optional<std::string> report = cutAt(cut, 0);
            if (!report) break;
            expectOneOrTheOther(cut, 0);
            for (int losing = 1; losing <= losableAtASync(*report).value_or(0); ++losing) {
                ASSERT_TRUE(cutAt(cut, losing));
                expectOneOrTheOther(cut, losing);
            }
        }
        EXPECT_EQ(found, (std::set{before_, afterFirst, afterBoth}));
    }
}

/// What fails, in a commit that follows one of several files: the first step from there that the picker picks.
struct FailedStep {
    const char* what;
    std::vector<FileChange> (*changes)();
    StepPicker (*fails)();
};

const FailedStep kFailedSteps[] = {
    {"the sync of the list's folder",
     [] {
         return std::vector<FileChange>{{FileConfig::getAppDataFilePath(), "app 2"},
                                        {FileConfig::getUserDataFilePath(), "user 2"}};
     },
     syncsTheListsFolder},
    {"the folder's sync after a change alone",
     [] {
         return std::vector<FileChange>{{FileConfig::getUserDataFilePath(), "user 2"}};
     },
     [] { return StepPicker(syncsTheSaves); }},
};

TEST_F(Commit, AFailedSyncFailsTheCommitAndRenamesNothingMoreAndTheNextCommitFinishesIt) {
    for (const FailedStep& failed : kFailedSteps) {
        SCOPED_TRACE(failed.what);
        restoreTheSavesBefore();
        const std::size_t earlier = FileFaults::steps().size();
        FileFaults::failWhen(failed.fails());
        EXPECT_FALSE(commitChanges(failed.changes()));
        FileFaults::failWhen(nullptr);
        const std::vector<FileFaults::Step> steps = FileFaults::steps();
        const auto failing =
            std::find_if(steps.begin() + static_cast<std::ptrdiff_t>(earlier), steps.end(), failed.fails());
        ASSERT_NE(failing, steps.end());
        EXPECT_TRUE(std::none_of(failing, steps.end(), [](const FileFaults::Step& step) {
            return step.change == FileFaults::Change::Rename;
        })) << "renamed after the failure";

        EXPECT_TRUE(commitChanges({}));
        finishCommits();
        EXPECT_EQ(Files::readText(FileConfig::getUserDataFilePath()), "user 2");
        for (const auto& [name, contents] : saves()) EXPECT_FALSE(isADraft(name)) << name;
    }
}

TEST_F(Commit, AListThatALaunchCannotFinishStaysWithItsDraftsForALaterLaunch) {
    const auto renamesTheUserFile = [](int, const FileFaults::Step& step) {
        return step.change == FileFaults::Change::Rename && step.path == FileConfig::getUserDataFilePath();
    };
    ASSERT_EQ(saveKilledAt(renamesTheUserFile), Ending::Killed);
    const std::string list = standingList();
    ASSERT_NE(list, "");

    FileFaults::failWhen([](const FileFaults::Step& step) {
        return step.change == FileFaults::Change::Rename && step.path == FileConfig::getUserDataFilePath();
    });
    finishCommits();
    EXPECT_EQ(standingList(), list);
    // Until it is finished, no later commit may reach the disk before it.
    const std::optional<std::string> app = Files::readText(FileConfig::getAppDataFilePath());
    EXPECT_FALSE(commitChanges({{FileConfig::getAppDataFilePath(), "app 2"}}));
    EXPECT_EQ(Files::readText(FileConfig::getAppDataFilePath()), app);
    FileFaults::failWhen(nullptr);

    relaunch();
    expectTheWin();
    for (const auto& [name, contents] : saves()) EXPECT_FALSE(isADraft(name)) << name;
}

}  // namespace
}  // namespace plumvale
