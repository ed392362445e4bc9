/*
 * Runs the level store against a package folder and a data folder made for the test, and checks
 * how it counts, loads, caches and saves level files. A test puts plist files in either folder,
 * asks the store for a count or a document, and looks at the answer or at the file left behind.
 * The store keeps its counts and documents between calls, so the counting tests call a reload
 * after they add files. The last tests fill the disk or kill the process in the middle of a save.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/archive/VTPlistHelper.h"
#include "editor/Documents.h"
#include "engine/base/Log.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "level-document/EditerLevelManager.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// A data folder and a package of the test's own, so that it decides which level files there are.
class Store : public testing::Test {
protected:
    Store() { Files::setPackageRoot(package_.path()); }

    static EditerLevelManager* store() { return EditerLevelManager::getInstance(); }

    /// A level file in the data folder (`data_`) or the package (`package_`).
    static void writeLevel(const engine::TemporaryFolder& folder, const std::string& name, std::string_view json) {
        // The empty write comes first because it returns the full path, which the plist then
        // overwrites. A failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(VTPlistHelper::writeDictionaryToFile(dictionaryFromJson(json), folder.write(name, "")));
    }

    engine::TemporaryFolder package_;
    engine::DataFolder data_;
};

// Levels follow the highest number found in either folder, with kMaxLevelID as the floor, and gaps
// between numbers do not matter. Challenges are counted in an unbroken run instead.
TEST_F(Store, TheCountsFollowTheFilesAndNeverFallBelowTheShippedLevels) {
    EXPECT_EQ(store()->totalLevelCount(), kMaxLevelID);
    EXPECT_EQ(store()->totalChallengeCount(), kMaxChallengeID);
    struct Case {
        const engine::TemporaryFolder& folder;
        const char* file;
        int count;
    };
    // The files pile up from case to case, so the two that raise the count come last and in rising
    // order. A low number, a name without a number and a name without .plist leave the count
    // alone.
    for (const Case& c :
         {Case{data_, "Level/Level_12.plist", kMaxLevelID}, Case{data_, "Level/Level_abc.plist", kMaxLevelID},
          Case{package_, "ConfigDev/Level/Level_3200", kMaxLevelID}, Case{data_, "Level/Level_3100.plist", 3100},
          Case{package_, "ConfigDev/Level/Level_3150.plist", 3150}}) {
        // The file is empty, so the count can come from its name alone.
        c.folder.write(c.file, "");
        store()->reloadAllLevelCfgs();
        EXPECT_EQ(store()->totalLevelCount(), c.count) << c.file;
    }

    // Folders 7 and 9 give 7, because the run stops at the gap. Once the package supplies 8, the
    // run goes on to 9, so the two folders are counted together.
    Files::createFolder(data_.path("Level/ChallengeLevel_7"));
    Files::createFolder(data_.path("Level/ChallengeLevel_9"));
    store()->reloadAllChallengeLevelCfgs();
    EXPECT_EQ(store()->totalChallengeCount(), 7) << "8 is missing";
    Files::createFolder(package_.path("ConfigDev/Level/ChallengeLevel_8"));
    store()->reloadAllChallengeLevelCfgs();
    EXPECT_EQ(store()->totalChallengeCount(), 9);
}

// The list accepts numbers up to and including kLastLevelID. The test tries the largest 32-bit
// int, then the first number past the limit, then the limit itself.
TEST_F(Store, ALevelNumberedBeyondTheLastThatTheListHoldsIsLeftOutAndSaidSo) {
    constexpr int kLast = EditerLevelManager::kLastLevelID;
    ASSERT_EQ(store()->totalLevelCount(), kMaxLevelID);
    for (const std::string& file : {std::string("Level_2147483647.plist"), formatText("Level_%d.plist", kLast + 1)}) {
        engine::LogCapture log;
        data_.write("Level/" + file, "");
        store()->reloadAllLevelCfgs();
        EXPECT_EQ(store()->totalLevelCount(), kMaxLevelID) << file;
        EXPECT_TRUE(log.hasOneErrorAbout(file)) << file;
        // Removed so that the next round's log holds an error about its own file and no other.
        Files::remove(data_.path("Level/" + file));
    }
    data_.write(formatText("Level/Level_%d.plist", kLast), "");
    store()->reloadAllLevelCfgs();
    EXPECT_EQ(store()->totalLevelCount(), kLast);
    // With the list full, a new level is refused with null and the count stays as it was.
    EXPECT_EQ(store()->createNewLevelCfg(), nullptr);
    EXPECT_EQ(store()->totalLevelCount(), kLast);
}

// Only a file's own name says which level it is.
TEST_F(Store, ADataFolderWhosePathNamesALevelCountsNothing) {
    // The folder's own name holds 9999, and a search of the whole path would meet that number
    // before the 12 of the file name.
    const engine::TemporaryFolder outer;
    Files::setWritableFolder(outer.path("Level_9999/"));
    Files::createFolder(outer.path("Level_9999/"));
    outer.write("Level_9999/Level/Level_12.plist", "");
    EXPECT_EQ(store()->totalLevelCount(), kMaxLevelID);
}

// A new level lives in memory until it is saved, so a recount from the files drops it and its
// number is given out again. A new challenge makes its folder at once and therefore survives a
// recount without a save.
TEST_F(Store, ANewLevelOrChallengeComesAfterTheLastAndOnlyASavedLevelOutlivesARecount) {
    EXPECT_FALSE(store()->getLevelCfg(kMaxLevelID + 1));
    EditerLevelCfg* level = store()->createNewLevelCfg();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->getLevelID(), kMaxLevelID + 1);
    EXPECT_TRUE(level->isEmpty());
    store()->reloadAllLevelCfgs();
    EXPECT_EQ(store()->totalLevelCount(), kMaxLevelID);

    EXPECT_TRUE(store()->saveLevelCfg(store()->createNewLevelCfg()));
    store()->reloadAllLevelCfgs();
    EXPECT_EQ(store()->totalLevelCount(), kMaxLevelID + 1);

    EXPECT_FALSE(store()->getChallengeLevelCfg(1, kChallengeLevelCount + 1));
    EXPECT_FALSE(store()->getChallengeLevelCfg(kMaxChallengeID + 1, 1));
    store()->createNewChallenge();
    EXPECT_TRUE(Files::folderExists(data_.path("Level/ChallengeLevel_7")));
    store()->reloadAllChallengeLevelCfgs();
    EXPECT_EQ(store()->totalChallengeCount(), 7);
    // Level 3 of the new challenge has no file yet; the store still hands out a document, and
    // saving it creates the file.
    EditerChallengeLevelCfg* challengeLevel = store()->getChallengeLevelCfg(7, 3);
    ASSERT_TRUE(challengeLevel);
    EXPECT_EQ(challengeLevel->getChallengeID(), 7);
    EXPECT_TRUE(store()->saveChallengeLevelCfg(challengeLevel));
    EXPECT_TRUE(Files::fileExists(data_.path("Level/ChallengeLevel_7/Level_3.plist")));
}

// Key "2" is the moves limit, so its value tells which file was read: level 5 has 12 in the
// package and 13 in the data folder, and 13 wins.
TEST_F(Store, TheEditorsCopyWinsOverThePackagesWhichIsMarked) {
    writeLevel(package_, "ConfigDev/Level/Level_4.plist", R"({"2": 11})");
    writeLevel(package_, "ConfigDev/Level/Level_5.plist", R"({"2": 12})");
    writeLevel(data_, "Level/Level_5.plist", R"({"2": 13})");
    EditerLevelCfg* bundled = store()->getLevelCfg(4);
    EXPECT_EQ(bundled->getMovesLimit(), 11);
    EXPECT_TRUE(bundled->isLoadFromBundle());
    EXPECT_FALSE(bundled->isEmpty());
    EXPECT_EQ(store()->getLevelCfg(5)->getMovesLimit(), 13);
    EXPECT_FALSE(store()->getLevelCfg(5)->isLoadFromBundle());

    // Saving neither replaces nor reloads the cached document, so a pointer that the editor holds
    // stays the current one.
    ASSERT_TRUE(store()->saveLevelCfg(bundled));
    EXPECT_TRUE(bundled->isLoadFromBundle()) << "saving keeps the mark";
    EXPECT_EQ(store()->getLevelCfg(4), bundled) << "and the cached document";

    writeLevel(package_, "ConfigDev/Level/ChallengeLevel_2/Level_6.plist", R"({"2": 14})");
    EXPECT_TRUE(store()->getChallengeLevelCfg(2, 6)->isLoadFromBundle());
}

// Level 8 has two rows of seven cells and is padded to nine by nine, while the twelve rows of
// level 9 are kept. Level 8 also claims to be 77 under key "1", which the number in its file name
// overrides, both on loading and on saving.
TEST_F(Store, EveryDocumentIsAtLeastNineByNineAndKnownByItsFilesNumber) {
    writeLevel(data_, "Level/Level_8.plist", R"({"1": 77, "c": ["3,3,3,3,3,3,3", "3,3,3,3,3,3,3"]})");
    writeLevel(data_, "Level/Level_9.plist", R"({"c": ["3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3"]})");
    const EditerLevelCfg* small = store()->getLevelCfg(8);
    EXPECT_EQ(small->getLevelID(), 8);
    EXPECT_EQ(small->getTileMapWidth(), 9);
    EXPECT_EQ(small->getTileMapHeight(), 9);
    EXPECT_EQ(store()->getLevelCfg(9)->getTileMapHeight(), 12);

    ASSERT_TRUE(store()->saveLevelCfg(store()->getLevelCfg(8)));
    EXPECT_EQ(VTPlistHelper::createDictionaryWithPlist(data_.path("Level/Level_8.plist"))->tryToGetIntValue("1"), 8);
    EXPECT_FALSE(Files::fileExists(data_.path("Level/Level_77.plist")));
}

TEST_F(Store, AReloadForgetsWhatWasNotSaved) {
    writeLevel(data_, "Level/Level_3.plist", R"({"2": 20})");
    store()->getLevelCfg(3)->setMovesLimit(99);
    EXPECT_EQ(store()->getLevelCfg(3)->getMovesLimit(), 99);
    store()->reloadLevelCfg(3);
    EXPECT_EQ(store()->getLevelCfg(3)->getMovesLimit(), 20);
}

// Level 40 has no file in this test, so the store starts it from the defaults.
TEST_F(Store, ANewLevelSavedIsAPlainFileThatTheGameLoads) {
    ASSERT_TRUE(store()->saveLevelCfg(store()->getLevelCfg(40)));
    VTDictionary* file = VTPlistHelper::createDictionaryWithPlist(data_.path("Level/Level_40.plist"));
    ASSERT_TRUE(file);
    EXPECT_EQ(jsonOf(file), jsonOf(dictionaryFromJson(R"({"1": 40, "2": 35, "6": {}, "7": "10000,20000,30000",
        "c": ["1,1,1,1,1,1,1,1,1", "3,3,3,3,3,3,3,3,3", "3,3,3,3,3,3,3,3,3", "3,3,3,3,3,3,3,3,3", "3,3,3,3,3,3,3,3,3",
              "3,3,3,3,3,3,3,3,3", "3,3,3,3,3,3,3,3,3", "3,3,3,3,3,3,3,3,3", "3,3,3,3,3,3,3,3,3"],
        "e": ["", "", "", "", "", "", "", "", ""]})")));
    const LevelCfg* read = LevelCfg::createWithCfg(file);
    int tiles = 0;
    for (TilePoint cell : rectanglePoints({0, 0}, read->getTileMapHeight(), read->getTileMapWidth()))
        tiles += read->getTileDataCfgAt(cell.getRow(), cell.getCol())->isPlayable();
    // Nine rows of nine cells make 81, so the top row of 1 is as playable as the rows of 3.
    EXPECT_EQ(tiles, 81);
}

TEST_F(Store, OnAFullDiskASaveSaysSoAndChangesNothing) {
    writeLevel(data_, "Level/Level_2.plist", R"({"2": 20})");
    const std::optional<std::string> before = Files::readText(data_.path("Level/Level_2.plist"));
    EditerLevelCfg* level = store()->getLevelCfg(2);
    level->setMovesLimit(30);
    FileFaults::fillDisk(true);
    EXPECT_FALSE(store()->saveLevelCfg(level));
    // The fault is lifted before the checks, so that it does not reach later writes.
    FileFaults::fillDisk(false);
    EXPECT_EQ(Files::readText(data_.path("Level/Level_2.plist")), before);
    EXPECT_EQ(store()->getLevelCfg(2), level);
    EXPECT_EQ(level->getMovesLimit(), 30) << "the edits wait for the next save";
    EXPECT_FALSE(store()->saveLevelCfg(nullptr));
}

// Each round forks a child that dies at a later file step of the same save, and the parent then
// reads what is left. An absent or half-written file equals neither text and fails the test.
TEST_F(Store, AKillDuringASaveLeavesTheOldFileOrTheNew) {
    const std::string path = data_.path("Level/Level_2.plist");
    EditerLevelCfg* level = store()->getLevelCfg(2);
    ASSERT_TRUE(store()->saveLevelCfg(level));
    const std::optional<std::string> before = Files::readText(path);
    level->setMovesLimit(17);

    std::vector<std::optional<std::string>> left;
    for (int step = 1; step <= 4; ++step) {
        // The steps are numbered from the start of the process and the child inherits the count,
        // so the kill is set relative to the steps already taken.
        const int done = static_cast<int>(FileFaults::steps().size());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileFaults::killAt(done + step);
            (void)store()->saveLevelCfg(level);
            // A child that outlives its save must leave here without running destructors or the
            // rest of the tests, since it shares the temporary folders with the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        left.push_back(Files::readText(path));
    }
    ASSERT_TRUE(store()->saveLevelCfg(level));
    const std::optional<std::string> after = Files::readText(path);
    // If both texts were equal, the comparison below would prove nothing.
    ASSERT_NE(before, after);
    for (const auto& contents : left) EXPECT_TRUE(contents == before || contents == after);
    EXPECT_TRUE(std::ranges::count(left, before) > 0) << "some kill came before the file was replaced";
}

}  // namespace
}  // namespace plumvale
