#include "engine/system/Files.h"
#include "engine/system/OwnFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "engine/system/FileFaults.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Files, NamesResolveThroughTheSearchPathsThenTheRoot) {
    const TemporaryFolder package;
    for (const char* name : {"large/a", "small/a", "small/b", "a", "b", "c"}) package.write(name, name);
    Files::setPackageRoot(package.path());
    Files::setSearchPaths({"large", "small"});

    EXPECT_EQ(Files::readText("a"), "large/a");
    EXPECT_EQ(Files::readText("b"), "small/b");
    EXPECT_EQ(Files::resolve("c"), package.path("c"));
    EXPECT_EQ(Files::readBytes(package.path("a")), Bytes{'a'});
    for (const char* absent : {"d", "", "/a"}) EXPECT_EQ(Files::resolve(absent), "") << absent;

    EXPECT_TRUE(Files::folderExists("small"));
    EXPECT_FALSE(Files::fileExists("small"));
    EXPECT_FALSE(Files::readText("small"));
    EXPECT_EQ(Files::list("small"), (std::vector{package.path("small/a"), package.path("small/b")}));
    EXPECT_TRUE(Files::list("absent").empty());

    // What was found is kept for the search paths that found it, and what was not is looked for again.
    package.write("d", "d");
    EXPECT_EQ(Files::readText("d"), "d");
    Files::setSearchPaths({"small"});
    EXPECT_EQ(Files::readText("a"), "small/a");
    Files::setPackageRoot(package.path("large"));
    Files::setSearchPaths({});
    EXPECT_EQ(Files::readText("a"), "large/a");
}

TEST(Files, AWriteThatFailsHalfWayIsReportedAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    const std::string save = folder.path("save");
    ASSERT_TRUE(Files::write(save, "old"));

    const LogCapture log;
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearlyFullDisk{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFullDisk);
    const bool written = Files::write(save, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.hasOneErrorAbout(save));
    EXPECT_EQ(Files::readText(save), "old");
    EXPECT_EQ(Files::list(folder.path()), std::vector{save});
}

TEST(Files, CopiesAndRemoves) {
    const TemporaryFolder folder;
    const LogCapture log;
    const std::string contents("a\0b", 3);
    const std::string source = folder.write("save", contents);
    const std::string backup = folder.path("data/backup/save");

    EXPECT_FALSE(Files::copy(source, backup));
    EXPECT_TRUE(Files::createFolder(Files::folderOf(backup)));
    EXPECT_TRUE(Files::copy(source, backup));
    EXPECT_TRUE(Files::remove(source));
    EXPECT_TRUE(Files::remove(source));
    EXPECT_FALSE(Files::copy(source, backup));
    EXPECT_EQ(Files::readText(backup), contents);
    EXPECT_FALSE(Files::createFolder(backup));
}

TEST(Files, ALinkIsNeitherWrittenThroughAsADraftNorRemovedForWhatItLeadsTo) {
    const TemporaryFolder folder;
    const std::string elsewhere = folder.write("elsewhere/file", "not ours");
    const std::string draft = folder.path("save.tmp");
    std::filesystem::create_symlink(elsewhere, draft);
    const LogCapture log;

    // The link goes aside, and the draft is written in its place.
    EXPECT_TRUE(Files::writeDraft(draft, "ours"));
    EXPECT_EQ(Files::entryAt(draft + OwnFile::kAsideSuffix), Files::Entry::Link);
    EXPECT_EQ(Files::entryAt(draft), Files::Entry::File);
    EXPECT_EQ(Files::readText(draft), "ours");
    EXPECT_EQ(Files::readText(elsewhere), "not ours");

    std::filesystem::remove(draft);
    std::filesystem::create_symlink(elsewhere, draft);
    EXPECT_TRUE(Files::remove(draft));
    EXPECT_EQ(Files::entryAt(draft), Files::Entry::None);
    EXPECT_EQ(Files::readText(elsewhere), "not ours");

    // One whose end has gone is removed too.
    std::filesystem::create_symlink(folder.path("gone"), draft);
    EXPECT_TRUE(Files::remove(draft));
    EXPECT_EQ(Files::entryAt(draft), Files::Entry::None);
}

/// What may stand where the game keeps a file of its own, and is none.
enum class Obstacle { Folder, Fifo, Link, HardLink };

struct ObstacleCase {
    Obstacle obstacle;
    const char* what;
    Files::Entry entry;
};

constexpr ObstacleCase kObstacles[] = {
    {Obstacle::Folder, "a folder", Files::Entry::Folder},
    {Obstacle::Fifo, "a FIFO", Files::Entry::Other},
    {Obstacle::Link, "a link", Files::Entry::Link},
    {Obstacle::HardLink, "a file that another name shares", Files::Entry::File},
};

/// Puts the obstacle at the path, past the file layer. A link and a hard link lead to another's file.
void putInTheWay(const TemporaryFolder& folder, const std::string& path, Obstacle obstacle) {
    const std::string elsewhere =
        folder.write("elsewhere/" + std::filesystem::path(path).filename().string(), "theirs");
    switch (obstacle) {
        case Obstacle::Folder: folder.write(path.substr(folder.path().size()) + "/kept", "theirs"); return;
        case Obstacle::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); return;
        case Obstacle::Link: std::filesystem::create_symlink(elsewhere, path); return;
        case Obstacle::HardLink: std::filesystem::create_hard_link(elsewhere, path); return;
    }
}

/// What the file holds, read as no file of the game's: the file layer would move a hard link aside.
std::string pastTheFileLayer(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// What the file layer does in the writable folder where something that is not a file of the game's own stands.
struct InTheWay {
    const char* what;
    std::function<bool(const std::string& path)> change;
    /// What stands at the path after the change.
    Files::Entry after;
};

TEST(Files, WhatStandsWhereTheGameWritesRenamesOrRemovesGoesAsideWithALineAndIsNeverDropped) {
    const InTheWay changes[] = {
        {"written over", [](const std::string& path) { return Files::write(path, "ours"); }, Files::Entry::File},
        {"renamed over",
         [](const std::string& path) {
             return Files::writeDraft(path + ".new", "ours") && Files::rename(path + ".new", path);
         },
         Files::Entry::File},
        {"removed", [](const std::string& path) { return Files::remove(path); }, Files::Entry::None},
    };
    for (const InTheWay& change : changes) {
        for (const ObstacleCase& stood : kObstacles) {
            SCOPED_TRACE(std::string(change.what) + ", " + stood.what);
            const DataFolder folder;
            const std::string path = folder.path("save");
            putInTheWay(folder, path, stood.obstacle);
            const LogCapture log;

            EXPECT_TRUE(change.change(path));
            EXPECT_EQ(Files::entryAt(path), change.after);
            if (change.after == Files::Entry::File) {
                EXPECT_EQ(Files::readText(path), "ours");
            }
            EXPECT_EQ(Files::entryAt(path + OwnFile::kAsideSuffix), stood.entry);
            EXPECT_EQ(pastTheFileLayer(folder.path("elsewhere/save")), "theirs");
            EXPECT_TRUE(log.hasOneErrorAbout(std::string("Moved save aside to save.aside: ") + stood.what +
                                             " stood where the game saves"))
                << (log.errors.empty() ? "" : log.errors.front());
        }
    }
}

TEST(Files, NothingIsListedOrRemovedThroughALinkOnTheWayInTheWritableFolder) {
    const DataFolder folder;
    const std::string theirs = folder.write("elsewhere/order", "theirs");
    const std::string orders = folder.path("Orders");
    const std::vector<std::function<void()>> throughTheLink = {
        [&] { EXPECT_EQ(Files::list(orders), std::vector<std::string>()); },
        [&] { EXPECT_TRUE(Files::remove(orders + "/order")); },
    };
    for (const std::function<void()>& use : throughTheLink) {
        std::filesystem::remove(orders + OwnFile::kAsideSuffix);
        std::filesystem::create_symlink(folder.path("elsewhere"), orders);
        const LogCapture log;
        use();
        EXPECT_EQ(Files::entryAt(orders + OwnFile::kAsideSuffix), Files::Entry::Link);
        EXPECT_EQ(pastTheFileLayer(theirs), "theirs");
        EXPECT_TRUE(log.hasOneErrorAbout("Moved Orders aside to Orders.aside: a link stood where the game saves"));
    }
}

TEST(Files, ASlowDiskTakesItsTimeAtEverySyncAndRename) {
    using namespace std::chrono_literals;
    constexpr auto kDelay = 30ms;
    const TemporaryFolder folder;
    const auto syncs = [] {
        return FileFaults::syncs(FileFaults::Sync::Whole) + FileFaults::syncs(FileFaults::Sync::DataOnly);
    };
    const int syncsBefore = syncs();

    FileFaults::slowDown(kDelay);
    const auto start = std::chrono::steady_clock::now();
    // The draft's sync, its rename and the folder's sync.
    ASSERT_TRUE(Files::write(folder.path("save"), "text"));
    const auto took = std::chrono::steady_clock::now() - start;
    FileFaults::slowDown(0ms);

    EXPECT_GE(took, 3 * kDelay);
    EXPECT_EQ(syncs() - syncsBefore, 2);
    EXPECT_EQ(Files::readText(folder.path("save")), "text");
}

/// Makes the changes in a process of its own, planning a cut from its first step on as a driver's run does, and cuts
/// the power at the step that `last` takes after them, losing the change that `losing` counts alone, or all when 0.
/// Whether the process was cut.
bool cutAfter(const std::function<bool()>& changes, const std::function<void()>& last, int losing = 0) {
    if (const pid_t child = fork(); child == 0) {
        FileFaults::cutAt(std::numeric_limits<int>::max());
        if (!changes()) _exit(EXIT_FAILURE);
        FileFaults::cutAt(static_cast<int>(FileFaults::steps().size()) + 1, losing);
        last();
        _exit(EXIT_SUCCESS);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }
}

/// Where a folder's sync falls among the changes of the power cut's test.
enum class SyncedAfter { Nothing, TheRemoval, TheNewDraft };

/// What a power cut leaves of a file written whole, then renamed over and removed beside another, and of a new draft
/// under the renamed one's name: a new name lasts once its folder is synced, and the cut undoes the others.
struct CutCase {
    const char* what;
    SyncedAfter synced;
    std::optional<std::string> kept;
    std::optional<std::string> renamed;
    std::optional<std::string> draft;
};

TEST(Files, APowerCutUndoesTheNewNamesThatNoSyncOfTheirFolderMadeLast) {
    const CutCase cases[] = {
        {"unsynced", SyncedAfter::Nothing, "kept", std::nullopt, std::nullopt},
        {"synced before the new draft", SyncedAfter::TheRemoval, std::nullopt, "first", std::nullopt},
        {"synced after it", SyncedAfter::TheNewDraft, std::nullopt, "first", "second"},
    };
    for (const CutCase& tried : cases) {
        SCOPED_TRACE(tried.what);
        const TemporaryFolder folder;
        const std::string kept = folder.path("kept");
        const std::string renamed = folder.path("renamed");
        const std::string draft = renamed + Files::kDraftSuffix;
        const auto syncedAfter = [&](SyncedAfter change) {
            return tried.synced != change || Files::syncFolder(folder.path());
        };
        // Written whole, synced; then a rename and a removal; then a new draft under the renamed one's name. The power
        // goes as that draft is about to be renamed.
        ASSERT_TRUE(cutAfter(
            [&] {
                return Files::write(kept, "kept") && Files::writeDraft(draft, "first") &&
                       Files::rename(draft, renamed) && Files::remove(kept) && syncedAfter(SyncedAfter::TheRemoval) &&
                       Files::writeDraft(draft, "second") && syncedAfter(SyncedAfter::TheNewDraft);
            },
            [&] { std::ignore = Files::rename(draft, renamed); }));
        EXPECT_EQ(Files::readText(kept), tried.kept);
        EXPECT_EQ(Files::readText(renamed), tried.renamed);
        EXPECT_EQ(Files::readText(draft), tried.draft);
    }
}

/// A power cut that loses one change alone of a draft made beside a file, and another draft made and renamed over the
/// file after it, and what it leaves of each.
struct LostAlone {
    const char* what;
    int losing;
    std::optional<std::string> draft;
    std::optional<std::string> file;
    std::optional<std::string> renamed;
};

TEST(Files, APowerCutMayLoseAnyOneChangeThatNoSyncMadeLastAndKeepTheLaterOnes) {
    // The second draft's making is not among those that it can lose alone: its rename took the name that it gave.
    const LostAlone cases[] = {
        {"the first draft's making", 1, std::nullopt, "second", std::nullopt},
        {"the rename", 2, "first", "old", "second"},
        {"none, past the last", 3, "first", "second", std::nullopt},
    };
    for (const LostAlone& tried : cases) {
        SCOPED_TRACE(tried.what);
        const TemporaryFolder folder;
        const std::string draft = folder.path("draft");
        const std::string file = folder.path("file");
        const std::string renamed = file + Files::kDraftSuffix;
        ASSERT_TRUE(cutAfter(
            [&] {
                return Files::write(file, "old") && Files::writeDraft(draft, "first") &&
                       Files::writeDraft(renamed, "second") && Files::rename(renamed, file);
            },
            [&] { std::ignore = Files::syncFolder(folder.path()); }, tried.losing));
        EXPECT_EQ(Files::readText(draft), tried.draft);
        EXPECT_EQ(Files::readText(file), tried.file);
        EXPECT_EQ(Files::readText(renamed), tried.renamed);
    }
}

TEST(Files, APowerCutPutsBackWhatADraftMovedAsideAndTakesTheDraftThatItsNameHadNotYetKept) {
    for (const ObstacleCase& stood : kObstacles) {
        SCOPED_TRACE(stood.what);
        const DataFolder folder;
        const std::string draft = folder.path("save.tmp");
        putInTheWay(folder, draft, stood.obstacle);
        ASSERT_TRUE(cutAfter([&] { return Files::writeDraft(draft, "ours"); },
                             [&] { std::ignore = Files::rename(draft, folder.path("save")); }));
        EXPECT_EQ(Files::entryAt(draft), stood.entry);
        EXPECT_EQ(Files::entryAt(draft + OwnFile::kAsideSuffix), Files::Entry::None);
        EXPECT_EQ(Files::entryAt(folder.path("save")), Files::Entry::None);
    }
}

TEST(Files, APowerCutPutsBackAFifoOrALinkThatARemovalTookOutsideTheWritableFolder) {
    for (const ObstacleCase& stood : {kObstacles[1], kObstacles[2]}) {
        SCOPED_TRACE(stood.what);
        const TemporaryFolder folder;
        const std::string path = folder.path("save");
        putInTheWay(folder, path, stood.obstacle);
        ASSERT_TRUE(
            cutAfter([&] { return Files::remove(path); }, [&] { std::ignore = Files::syncFolder(folder.path()); }));
        EXPECT_EQ(Files::entryAt(path), stood.entry);
        if (stood.obstacle == Obstacle::Link) {
            EXPECT_EQ(std::filesystem::read_symlink(path), folder.path("elsewhere/save"));
        }
    }
}

/// How a folder two deep is made before a power cut: whether the sync of the folder that holds the outer one fails,
/// and whether the folder is asked for again after that.
struct NewFolderCase {
    const char* what;
    bool holderFails;
    bool askedAgain;
    bool lasts;
};

TEST(Files, ANewFolderLastsOnceTheFolderThatHoldsItIsSyncedAndAPowerCutTakesOneThatIsNotWithAllItHolds) {
    const NewFolderCase cases[] = {
        {"made whole", false, false, true},
        {"its holder unsynced", true, false, false},
        {"asked for again", true, true, true},
    };
    for (const NewFolderCase& tried : cases) {
        SCOPED_TRACE(tried.what);
        const TemporaryFolder folder;
        const std::string outer = folder.path("outer");
        const std::string save = outer + "/inner/save";
        if (const pid_t child = fork(); child == 0) {
            const LogCapture log;
            FileFaults::cutAt(std::numeric_limits<int>::max());
            FileFaults::failWhen([&](const FileFaults::Step& step) {
                return tried.holderFails && step.change == FileFaults::Change::Sync && step.path == folder.path();
            });
            const bool made = Files::createFolder(Files::folderOf(save));
            FileFaults::failWhen(nullptr);
            if (made == tried.holderFails) _exit(EXIT_FAILURE);
            if (tried.askedAgain && !Files::createFolder(Files::folderOf(save))) _exit(EXIT_FAILURE);
            // Once it lasts, asking for it costs no step.
            const std::size_t steps = FileFaults::steps().size();
            if (tried.lasts && (!Files::createFolder(outer) || FileFaults::steps().size() != steps))
                _exit(EXIT_FAILURE);
            // A file in it whose own name has lasted.
            if (!Files::write(save, "saved")) _exit(EXIT_FAILURE);
            FileFaults::cutAt(static_cast<int>(FileFaults::steps().size()) + 1);
            std::ignore = Files::writeDraft(folder.path("other"), "");
            _exit(EXIT_SUCCESS);
        } else {
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the folder was not made as asked";
        }
        EXPECT_EQ(Files::readText(save), tried.lasts ? std::optional<std::string>("saved") : std::nullopt);
        EXPECT_EQ(Files::entryAt(outer), tried.lasts ? Files::Entry::Folder : Files::Entry::None);
    }
}

TEST(Files, WritersOfOneFileTakeTurnsAtItsDraft) {
    const TemporaryFolder folder;
    const std::string save = folder.path("save");
    constexpr int kWrites = 50;
    const auto writeOften = [&](const std::string& text) {
        for (int each = 0; each < kWrites; ++each) EXPECT_TRUE(Files::write(save, text));
    };
    std::thread other(writeOften, std::string(4000, 'a'));
    writeOften(std::string(3000, 'b'));
    other.join();
    const std::optional<std::string> found = Files::readText(save);
    ASSERT_TRUE(found);
    EXPECT_TRUE(*found == std::string(4000, 'a') || *found == std::string(3000, 'b'));
    EXPECT_EQ(Files::list(folder.path()), std::vector{save});
}

TEST(Files, AFileLargerThanAReaderTakesIsNotRead) {
    const TemporaryFolder folder;
    const std::string file = folder.write("large", std::string(1000, 'x'));
    EXPECT_EQ(Files::readText(file, 1000)->size(), 1000u);
    EXPECT_EQ(Files::readText(file, 999), std::nullopt);
}

TEST(Files, AnExtensionBelongsToTheFileName) {
    EXPECT_EQ(Files::extension("Art/Coin.pvr.CCZ"), ".ccz");
    EXPECT_EQ(Files::extension("v1.2/Coin"), "");
}

}  // namespace
}  // namespace engine
