/*
 * Checks what survives a relaunch: which records come back from the saves, what replaces a
 * damaged, missing or oversized file, which writes are skipped, and how a save of one app version
 * changes under another. A test usually changes records in memory or puts a file straight into the
 * data folder, relaunches, and then asks the loaded records or compares the files' bytes. Main
 * files lie in Data and their copies in Data/Backup, and many tests make the two differ so that
 * the value read back tells which one was used. Records are fetched again after a relaunch, not
 * held across it.
 */
#include <algorithm>
#include <functional>

#include "app/records/AppData.h"
#include "app/records/AppInfo.h"
#include "app/records/AppSettings.h"
#include "app/records/RateData.h"
#include "app/save/FileConfig.h"
#include "app/user/AdData.h"
#include "app/user/ProfileData.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/time/VTDate.h"
#include "core/values/Counts.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "liveops/ABTestData.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/PiggyBankData.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeCashData.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/guide/MergeGuideManager.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace plumvale {
namespace {

class Saves : public GameTest {
protected:
    // A missing file reads as an empty text, so a test can compare with "" to see that nothing was
    // written.
    std::string read(const std::string& name) const { return Files::readText(dataFolder_.path(name)).value_or(""); }

    /// Replaces the user file by one with these JSON members, and launches.
    /// The same in its backup, so that a damaged one has no better to fall back on.
    void launchWithUserFile(const std::string& members) {
        // With only the main file replaced, a value that the decoder refuses would be hidden by a
        // good backup from an earlier launch.
        for (const std::string& file : {FileConfig::getUserDataFilePath(), FileConfig::getUserDataFilePathForBackup()})
            archive(members, file);
        relaunch();
    }

    /// Writes a record with these JSON members to the file.
    static void archive(const std::string& members, const std::string& file) {
        // The members go in without outer braces: `"1": 120` becomes {"VTCK": "VTC", "VTVK": {"1":
        // 120}}. An empty text is valid too and gives a record without members.
        const std::string json = R"({"VTCK": "VTC", "VTVK": {)" + members + "}}";
        // A fatal assertion returns from this helper only. The calling test carries on, though it
        // is marked as failed.
        ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(json, file, kGameEncryptKey));
    }

    // The device has to report the version before the relaunch, because the launch is what meets
    // the old save with the new version.
    void launchVersion(const std::string& version) {
        ASSERT_TRUE(java_->configure(R"({"device": {"version": ")" + version + "\"}}"));
        relaunch();
    }

    /// Leaves saves that `version` wrote for a player who has rated the game, as if it had never been another.
    void installVersion(const std::string& version, int level = 1) {
        // Without this the launch would find the save of an earlier case in the same test and
        // migrate it, instead of starting a new player under this version.
        Files::removeFolder(FileConfig::getDataDirectory());
        launchVersion(version);
        reachLevel(level);
        DataManager::sharedRateData()->rate();
        // The save comes last: a relaunch does not keep unsaved changes, so the rating would
        // otherwise be gone before the next version starts.
        DataManager::saveDataManager();
    }
};

// Earlier versions left the saves under these names: a file that moved would make every player a new one.
TEST(SaveFiles, LieWhereEarlierVersionsWroteThem) {
    // Pairs the path that the code builds now with the fixed one below the writable folder. The
    // level files carry a number in their name, and 12 shows that it is put into both the main
    // name and the backup's.
    const std::pair<std::string, const char*> files[] = {
        {FileConfig::getUserDataFilePath(), "Data/userdata.bin"},
        {FileConfig::getUserDataFilePathForBackup(), "Data/Backup/userdatabk.bin"},
        {FileConfig::getAppDataFilePath(), "Data/appdata.bin"},
        {FileConfig::getAppDataFilePathForBackup(), "Data/Backup/appdatabk.bin"},
        {FileConfig::getUserLevelsFilePath(12), "Data/leveldata_12.bin"},
        {FileConfig::getUserLevelsFilePathForBackup(12), "Data/Backup/leveldatabk_12.bin"},
        {FileConfig::getRaceChallengeFilePath(), "Data/racechallenge.bin"},
        {FileConfig::getRaceChallengeFilePathBackup(), "Data/Backup/racechallengebk.bin"},
        {FileConfig::getLuckyCouponFilePath(), "Data/luckycoupondata.bin"},
        {FileConfig::getLuckyCouponFilePathForBackup(), "Data/Backup/luckycoupondatabk.bin"},
        {FileConfig::getHolidaySaleFilePath(), "Data/holidaysaledata.bin"},
        {FileConfig::getHolidaySaleFilePathForBackup(), "Data/Backup/holidaysaledatabk.bin"},
        {FileConfig::getPlayOnOfferFilePath(), "Data/playonofferdata.bin"},
        {FileConfig::getPlayOnOfferFilePathForBackup(), "Data/Backup/playonofferdatabk.bin"},
        {FileConfig::getDataFilePath(FileConfig::kDataFileName_Merge), "Data/mergedata.bin"},
        {FileConfig::getDataFilePathForBackup(FileConfig::kDataFileName_Merge), "Data/Backup/mergedatabk.bin"},
    };
    // The relative names begin without a slash, so the writable folder has to end with one for the
    // paths to match.
    for (const auto& [path, relative] : files) EXPECT_EQ(path, Files::writableFolder() + relative);
}

// The state is saved once, changed once more and then relaunched, so that both halves of the name
// are tested: 120 coins return, not 125.
TEST_F(Saves, KeepWhatWasSavedAndLoseTheRest) {
    EXPECT_TRUE(DataManager::sharedAppInfo()->isFirstLaunch());
    user()->addCoins(120, TACoinBonus::None, false);
    user()->addBooster(BoosterType::Hammer, 2, false);
    user()->addUnlimitedLife(30, false);
    user()->setMainLayerType(LayerType::Town);
    user()->getProfileData()->setUserName("Ada");
    user()->getProfileData()->unlockFrame(1003);
    DataManager::sharedAppSettings()->setIsHintOn(false);
    DataManager::saveDataManager();
    // Comes after the save on purpose. If the relaunch saved on its way out, the count below would
    // be 125.
    user()->addCoins(5, TACoinBonus::None, false);

    // Sixty seconds pass between the launches. The install date must stay at the first launch, 60
    // seconds back, and of the 30 minutes of unlimited life 29 * 60 = 1740 seconds are left.
    relaunch(60);
    EXPECT_FALSE(DataManager::sharedAppInfo()->isFirstLaunch());
    EXPECT_EQ(DataManager::sharedAppInfo()->getInstallDate()->getSecondsSince1970(), deviceNow() - 60);
    EXPECT_FALSE(DataManager::sharedAppSettings()->getIsHintOn());
    EXPECT_EQ(user()->getCoinCount(), 120);
    EXPECT_EQ(user()->getBoosterWithType(BoosterType::Hammer)->getCount(), 2);
    EXPECT_EQ(user()->getUnlimitedLifeRemainSeconds(), 29 * 60);
    EXPECT_EQ(user()->getMainLayerType(), LayerType::Town);
    EXPECT_EQ(user()->getTestBonusCoins(), TestBonusCoins::Off);
    EXPECT_NE(user()->getVaridAridData(), nullptr);
    EXPECT_EQ(user()->getProfileData()->getUserName(), "Ada");
    EXPECT_FALSE(user()->getProfileData()->isFrameLocked(1003));
    // The neighbouring frame is the control: unlocking 1003 must not open others, and a profile
    // that came back with everything unlocked would fail here.
    EXPECT_TRUE(user()->getProfileData()->isFrameLocked(1004));
    EXPECT_TRUE(user()->getProfileData()->isReminderNewFrame(1003));
}

// Out-of-range numbers are clamped, not wrapped, and do not count as damage that would bring in
// the backup. The coins, lives, boosters, merge amounts and piggy bank are tried in turn, since
// they are read by different records.
TEST_F(Saves, ANumberBeyondItsFieldReadsAsTheNearestItHoldsAndACountBelowZeroAsZero) {
    // The large values lie just past the limits of integer types: 2^31, 2^63 and 2^64, so a plain
    // narrowing at any of these widths would show. 1e18 takes the floating-point notation, and
    // -2147483649 is one below the smallest 32-bit int. A number written as a text is not parsed:
    // "12" reads as 0.
    const std::pair<const char*, int> coins[] = {
        {"2147483648", kMostPurse},
        {"9223372036854775808", kMostPurse},
        {"18446744073709551616", kMostPurse},
        {"1e18", kMostPurse},
        {"-2147483649", 0},
        {"-5", 0},
        {R"("12")", 0},
        {"120", 120},
    };
    for (const auto& [saved, read] : coins) {
        // Member "1" of the user record holds the coins. Both files get the same value, so the
        // result cannot come from a backup.
        launchWithUserFile(R"("1": )" + std::string(saved));
        EXPECT_EQ(user()->getCoinCount(), read) << saved;
    }

    const std::string hammer = std::to_string(static_cast<int>(BoosterType::Hammer));
    // Member "2" holds the lives and "8" the list of boosters, in which "1" is the type and "2"
    // the count. The type's number is taken from the enum, so the JSON follows if the enum is
    // renumbered.
    launchWithUserFile(R"("2": -3, "8": [{"VTCK": "VTC", "VTVK": {"1": )" + hammer + R"(, "2": -4, "3": false}}])");
    EXPECT_EQ(user()->getLifeCount(), 0);
    EXPECT_EQ(user()->getBoosterWithType(BoosterType::Hammer)->getCount(), 0);

    // What play adds to a purse saved beyond the most that it holds leaves it at that most, and lives at theirs.
    launchWithUserFile(R"("1": 2147483647, "2": 2147483647, "8": [{"VTCK": "VTC", "VTVK": {"1": )" + hammer +
                       R"(, "2": 2147483647, "3": true}}])");
    // The purse already stands at 2147483647, the largest 32-bit int. A plain sum of that and 5
    // would overflow, so the limit has to be applied without first forming the sum in an int.
    user()->addCoins(5, TACoinBonus::None, false);
    user()->addLife(1, false);
    Booster* locked = user()->getBoosterWithType(BoosterType::Hammer);
    // This record was saved with "3" true, unlike the one above, and is unlocked before its count
    // is raised.
    locked->unlock();
    locked->addCount(2);
    for (int count : {user()->getCoinCount(), locked->getCount()}) EXPECT_EQ(count, kMostPurse);
    EXPECT_EQ(user()->getLifeCount(), Lives::kMostHeld);

    // The merge amounts sit one level deeper: "3" and "4" are records of their own, each with a
    // negative amount in its member "1". They live in the merge file, which launchWithUserFile
    // does not touch.
    const std::string merge = R"({"VTCK": "VTC", "VTVK": {"3": {"VTCK": "VTC", "VTVK": {"1": -7}},)"
                              R"( "4": {"VTCK": "VTC", "VTVK": {"1": -9}}}})";
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(
        merge, FileConfig::getDataFilePath(FileConfig::kDataFileName_Merge), kGameEncryptKey));
    relaunch();
    EXPECT_EQ(DataManager::currentMergeData()->getEnergyData()->getNumReal(), 0);
    EXPECT_EQ(DataManager::currentMergeData()->getCashData()->getNumReal(), 0);

    // The tier in "6" and the state in "7" are valid here, so the bank is not begun anew for a bad
    // tier and the zero has to come from the saved coins. The value is the smallest 32-bit int,
    // which has no positive counterpart in that type.
    const std::string bank = R"({"VTCK": "VTC", "VTVK": {"1": -2147483648, "6": 1, "7": 2}})";
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(
        bank, FileConfig::getDataFilePath(FileConfig::kDataFileName_PiggyBank), kGameEncryptKey));
    relaunch();
    EXPECT_EQ(user()->getPiggyBankData()->getSavedCoins(), 0);
}

// Tiers below zero, above the last one, absent or written as a text must all end as ID 0 and an
// inactive bank. Keeping the state while dropping the tier would leave a running bank that belongs
// to no tier.
TEST_F(Saves, APiggyBankOfATierThatDoesNotExistStartsAgainWithoutOne) {
    const std::string file = FileConfig::getDataFilePath(FileConfig::kDataFileName_PiggyBank);
    // Tier 6, then state 7; a running bank without a tier is one too.
    for (const char* bank :
         {R"("6": -5)", R"("6": 6, "7": 2)", R"("6": -2147483648)", R"("7": 2)", R"("6": "x", "7": 2)"}) {
        const std::string json = R"({"VTCK": "VTC", "VTVK": {)" + std::string(bank) + "}}";
        ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(json, file, kGameEncryptKey));
        relaunch();
        EXPECT_EQ(user()->getPiggyBankData()->getPiggyID(), 0) << bank;
        EXPECT_FALSE(user()->getPiggyBankData()->isActive()) << bank;
    }
}

// The main file and the backup are made to hold different coins, 71 and 70, so that the count
// after the relaunch tells which one was read.
TEST_F(Saves, ADamagedOrMissingFileFallsBackToItsBackupAndLeavesItAlone) {
    user()->addCoins(70, TACoinBonus::None, false);
    DataManager::saveDataManager();
    relaunch();
    const std::string userBackup = read("Data/Backup/userdatabk.bin");
    const std::string appBackup = read("Data/Backup/appdatabk.bin");
    // The rest of the test relies on this: after a launch with a whole main file, the backup is a
    // byte-for-byte copy of it.
    ASSERT_EQ(userBackup, read("Data/userdata.bin"));
    user()->addCoins(1, TACoinBonus::None, false);
    // Writes the 71 coins to the main file, while the backup stays at 70.
    DataManager::saveUserData();

    // The two ways to lose a file are tried together: the user file is cut to its first 40 bytes,
    // and the app file is gone altogether.
    dataFolder_.write("Data/userdata.bin", read("Data/userdata.bin").substr(0, 40));
    Files::remove(dataFolder_.path("Data/appdata.bin"));
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), 70);
    EXPECT_FALSE(DataManager::sharedAppInfo()->isFirstLaunch());
    // The bytes are compared, not just the coins. A launch that copied the main file over the
    // backup before checking it would destroy the last good save.
    EXPECT_EQ(read("Data/Backup/userdatabk.bin"), userBackup);
    EXPECT_EQ(read("Data/Backup/appdatabk.bin"), appBackup);
}

TEST_F(Saves, AFileThatCannotBeReadIsSaidSoAndAWholeFileMendsADamagedBackup) {
    const std::string bank = R"({"VTCK": "VTC", "VTVK": {"1": 40, "6": 1, "7": 2}})";
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(
        bank, FileConfig::getDataFilePath(FileConfig::kDataFileName_PiggyBank), kGameEncryptKey));
    // Here the damage is on the other side. The main file is whole, so it must be read as usual
    // and then replace the bad copy.
    dataFolder_.write("Data/Backup/piggybankdatabk.bin", "\x13\x37 not a save");
    relaunch();
    EXPECT_EQ(user()->getPiggyBankData()->getSavedCoins(), 40);
    EXPECT_EQ(read("Data/Backup/piggybankdatabk.bin"), read("Data/piggybankdata.bin"));

    // One byte over the limit is enough to be refused. The backup is removed as well, so nothing
    // is left to restore and the record has to begin anew.
    dataFolder_.write("Data/userdata.bin", std::string(FileConfig::kMaxFileBytes + 1, ' '));
    Files::remove(dataFolder_.path("Data/Backup/userdatabk.bin"));
    // Capturing starts only now, so that complaints from the launch above are not counted.
    const LogCapture log;
    relaunch();
    EXPECT_TRUE(
        log.hasOneErrorAbout("Data/userdata.bin cannot be read, or is larger than any save, and its backup "
                             "is missing; begun anew"))
        << testing::PrintToString(log.errors);
}

// A fault may be reported once. After that the repaired record has to be on disk, or the player's
// next launch would report the same fault again.
TEST_F(Saves, WhatIsBegunAnewOrKeptFromADamagedFileIsWrittenSoOnlyOneLaunchSaysSo) {
    const std::string junk = "\x13\x37 not a save";
    // An empty main text asks for an archive that decodes but holds a bad value. The last member
    // loads the record on request; for the user file it does nothing, because the launch itself
    // reads that one.
    const struct {
        std::string name;
        std::string main;
        std::string backup;
        std::function<void()> read;
    } cases[] = {
        {"endlesssaledata", junk, junk, [] { user()->getEndlessSaleData(); }},
        {"userdata", junk, junk, [] {}},
        {"piggybankdata", "", "", [] { user()->getPiggyBankData(); }},
    };
    // Within this loop, read is the case's own step and hides the fixture's read().
    for (const auto& [name, main, backup, read] : cases) {
        const std::string mainPath = "Data/" + name + ".bin";
        if (main.empty()) {
            // The saved coins of -5 are read as 0 and the rest of the record is kept. This
            // correction must count as a change, or the save below would leave -5 in the file.
            ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(R"({"VTCK": "VTC", "VTVK": {"1": -5}})",
                                                             FileConfig::getDataFilePath(name), kGameEncryptKey));
        } else {
            dataFolder_.write(mainPath, main);
            dataFolder_.write("Data/Backup/" + name + "bk.bin", backup);
        }
        for (const bool isFirst : {true, false}) {
            const LogCapture log;
            relaunch();
            read();
            // Ends the repair: the first pass writes the mended or new record here, and the second
            // pass finds a file with nothing to report.
            DataManager::saveDataManager();
            // Only lines that name this main file count, so messages about other records cannot
            // disturb the result.
            const auto aboutFile = std::ranges::count_if(
                log.errors, [&](const std::string& line) { return line.find(mainPath) != std::string::npos; });
            EXPECT_EQ(aboutFile, isFirst ? 1 : 0) << name << testing::PrintToString(log.errors);
        }
    }
}

// The user file's backup dates from level 120, while the level files have gone on to 251. A
// current level of 251 after the launch therefore comes from the level files, even with one of
// them damaged too.
TEST_F(Saves, LevelFilesRepairAUserFileThatCameBackFromItsBackup) {
    reachLevel(120);
    relaunch();
    reachLevel(251);
    dataFolder_.write("Data/userdata.bin", "damaged");
    dataFolder_.write("Data/leveldata_2.bin", "damaged");

    relaunch();
    EXPECT_EQ(user()->getCurrentLevelID(), 251);
    EXPECT_EQ(user()->getLevelWithID(200)->getHighestStar(), 3);
    EXPECT_FALSE(user()->getLevelWithID(251)->isPassed());
    // One past the last level gives null, not a level made on demand.
    EXPECT_EQ(user()->getLevelWithID(kMaxLevelID + 1), nullptr);
}

TEST_F(Saves, ALevelFileIsBackedUpAtEveryFiftiethLevel) {
    reachLevel(51);
    // With the old copy gone, the mere presence of the file tells whether a save wrote the backup.
    // Levels 49 and 50 share leveldata_1, so only the level number differs between the two calls.
    Files::remove(dataFolder_.path("Data/Backup/leveldatabk_1.bin"));
    user()->saveLevelDataWithLevelID(49);
    EXPECT_EQ(read("Data/Backup/leveldatabk_1.bin"), "");
    user()->saveLevelDataWithLevelID(50);
    EXPECT_EQ(read("Data/Backup/leveldatabk_1.bin"), read("Data/leveldata_1.bin"));
}

TEST_F(Saves, UnchangedRecordsAreNotRewrittenUnlessTheAppFileIsGone) {
    user()->getProfileData()->setAvatarID(7);
    DataManager::saveDataManager();
    // The marker text shows whether a file was written: a rewrite would replace it. It goes in
    // after the save, which has left no pending changes.
    dataFolder_.write("Data/appdata.bin", "untouched");
    dataFolder_.write("Data/profiledata.bin", "untouched");
    // Sets the value that the setting already has, which must not mark the app record for writing.
    DataManager::sharedAppSettings()->setIsHintOn(true);
    DataManager::saveDataManager();
    EXPECT_EQ(read("Data/appdata.bin"), "untouched");
    EXPECT_EQ(read("Data/profiledata.bin"), "untouched");

    // A missing file overrides the check for changes. Otherwise a save that nobody changes again
    // would never return to disk.
    Files::remove(dataFolder_.path("Data/appdata.bin"));
    DataManager::saveAppData();
    EXPECT_NE(read("Data/appdata.bin"), "");
}

TEST_F(Saves, ARecordMarkedChangedByWhatChangedNothingWritesNothing) {
    user()->getProfileData()->setAvatarID(7);
    DataManager::saveDataManager();
    // Counts the file operations so far. An equal count at the end proves more than equal file
    // contents would, since rewriting the same bytes also adds steps.
    const std::size_t before = engine::FileFaults::steps().size();
    user()->getProfileData()->setAvatarID(7);
    // Calling dataChanged directly gets past the setter's own comparison, so the save itself has
    // to notice that the content is the same.
    user()->getProfileData()->dataChanged();
    user()->dataChanged();
    DataManager::saveDataManager();
    EXPECT_EQ(engine::FileFaults::steps().size(), before);
}

TEST_F(Saves, AChangeOutlivesAFailedWrite) {
    DataManager::sharedAppSettings()->setIsEffectSoundOn(false);
    user()->getAdData()->videoDidCompleted(VideoAdType::LifeStore);
    {
        // Both guards hold until the block ends, and their destructors make the files writable
        // again. Two records are blocked, yet a single error is expected.
        const UnwritableFile app(FileConfig::getAppDataFilePath());
        const UnwritableFile adverts(FileConfig::getDataFilePath(FileConfig::kDataFileName_VideoAdData));
        const LogCapture log;
        DataManager::saveDataManager();
        // One commit, which fails as a whole.
        EXPECT_EQ(std::ranges::count_if(log.errors, [](auto& line) { return line.starts_with("Could not save"); }), 1);
    }
    // Nothing has changed since the failed save, so this one writes the records only if they were
    // still marked as changed. Clearing the mark before the write succeeded would lose both
    // changes.
    DataManager::saveDataManager();
    relaunch();
    EXPECT_FALSE(DataManager::sharedAppSettings()->getIsEffectSoundOn());
    EXPECT_EQ(user()->getAdData()->getVideoAdData(VideoAdType::LifeStore)->getWatchCount(), 1);
}

TEST_F(Saves, AnOldUserFileHandsItsRecordsToTheirOwnFiles) {
    reachLevel(51);
    // Here the profile and the advert counts still lie inside the user record: the name in "21",
    // the frame in "23", and 4 watched videos deep inside "12".
    launchWithUserFile(R"("11": 51, "21": "Bo", "22": 5, "23": 1001, "24": "1001_1003", "28": 1003,
        "12": {"VTCK": "VTC", "VTVK": {"11": {"VTCK": "VTC", "VTVK": {"3": 4}}}})");
    // 150 stars: a hundred, and what is left of the rest after whole chests.
    EXPECT_EQ(user()->getStarChestData()->getStars(), 120);
    // The next launch reads this new user file, so the profile and the advert counts have to reach
    // their own files as well or they would be lost between the two launches.
    DataManager::saveUserData();

    relaunch();
    EXPECT_EQ(user()->getTestBonusCoins(), TestBonusCoins::On);
    EXPECT_EQ(user()->getVaridAridData(), nullptr);
    EXPECT_EQ(user()->getAdData()->getVideoAdData(VideoAdType::FreeCoins)->getWatchCount(), 4);
    const ProfileData* profile = user()->getProfileData();
    EXPECT_EQ(profile->getUserName(), "Bo");
    EXPECT_EQ(profile->getFrameID(), 1001);
    EXPECT_FALSE(profile->isAvatarLocked(1003));
    EXPECT_EQ(profile->getReminderNewAvatars(), std::vector{1003});
}

// The backup is decoded into a record of its own, which seeds the star chest from its own levels: the 21 up to its
// current one, with 3 stars each, not the 50 of the damaged main file. A decoder that asked for the current user would
// find none yet.
TEST_F(Saves, ARecordReadFromTheBackupDecodesFromWhatItHolds) {
    reachLevel(51);
    // The null in place of the coins is what damages this file. Its level 51 is valid, and would
    // give 120 stars if it leaked into the record from the backup.
    archive(R"("1": null, "11": 51)", FileConfig::getUserDataFilePath());
    archive(R"("1": 30, "11": 21)", FileConfig::getUserDataFilePathForBackup());
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), 30);
    EXPECT_EQ(user()->getStarChestData()->getStars(), 63);
}

// An id that is not a text is no credited purchase that the save can forget: the file is damaged, and the backup's ids
// serve, so that the order of "t2" is not paid again.
TEST_F(Saves, ACreditedPurchaseThatIsNotATextDamagesTheUserFile) {
    archive(R"("e": ["t1", 2])", FileConfig::getUserDataFilePath());
    archive(R"("e": ["t1", "t2"])", FileConfig::getUserDataFilePathForBackup());
    const LogCapture log;
    relaunch();
    // Only the backup lists "t2", so knowing it proves that the whole list came from there and not
    // from the readable part of the damaged one.
    EXPECT_TRUE(user()->hasCreditedTransaction("t2"));
    EXPECT_TRUE(std::ranges::any_of(log.errors, [](const std::string& line) {
        return line.ends_with(
            R"(userdata.bin is damaged ("e" holds something other than a text); restored from its backup)");
    })) << testing::PrintToString(log.errors);
}

TEST_F(Saves, UnlockingAllLevelsWorksWithoutACrownRush) {
    launchWithUserFile("");
    // No save follows this call, and a relaunch drops unsaved changes, so the method has to write
    // its result itself. Level 230 becomes the current one, and 229 is the last one passed.
    user()->unlockAllLevels(230);
    relaunch();
    EXPECT_EQ(user()->getCurrentLevelID(), 230);
    EXPECT_TRUE(user()->getLevelWithID(229)->isPassed());
}

TEST_F(Saves, ASaveOfVersion160GoesThroughTheMigrations) {
    installVersion("1.60", 150);
    // Both tests get a decided group first. Without that, None and Undecided below would pass even
    // if the migration did nothing.
    user()->getABTestData()->resetABTestLevel(ABTestLevel::B);
    user()->getABTestData()->resetABTest2(ABTestTag::EndlessSale);
    // An install date a day ahead of the clock, which the next launch has to pull back to the
    // present.
    DataManager::sharedAppInfo()->setInstallDate(deviceNow() + kSecondsPerDay);
    DataManager::saveDataManager();

    launchVersion("1.65");
    const int challenge = user()->getChallengeLevelsData()->getChallengeID();
    // Two challenges are allowed, so the test accepts either and prints the one it got.
    EXPECT_TRUE(challenge == 4 || challenge == 5) << challenge;
    const AppInfo* info = DataManager::sharedAppInfo();
    EXPECT_FALSE(info->isInAppRated());
    EXPECT_FALSE(DataManager::sharedAppSettings()->getIsVibrationOn());
    EXPECT_EQ(info->getInstallDate()->getSecondsSince1970(), deviceNow());
    EXPECT_EQ(user()->getABTestData()->getABLevel(), ABTestLevel::None);
    EXPECT_EQ(user()->getABTestData()->getABTest2(), ABTestTag::Undecided);
    EXPECT_TRUE(user()->getMergeData()->isActive());
    EXPECT_TRUE(MergeGuideManager::sharedInstance()->isGuideFinished(MergeGuideID::MergeButton));
    EXPECT_TRUE(info->isUserBeforeBannerAd());
    EXPECT_EQ(info->getUserGroup(), UserGroup::Default);
}

TEST_F(Saves, EachMigrationAndTheUpdateRewardDependOnTheOldVersion) {
    // The rows sit on both sides of the limits. The rating is kept for 1.49.1 and reset from
    // 1.49.2, and vibration stays on from 1.66. The reward is due up to 2.9 but not from 2.10.0,
    // which also shows that versions compare by number: as text, "2.10.0" would come before "2.9".
    // The last row opens a save newer than the app.
    const struct {
        const char* old;
        bool rated, vibration, beforeBanner, reward;
    } cases[] = {
        {"1.49.1", true, false, true, true}, {"1.49.2", false, false, true, true},  {"1.66", false, true, true, true},
        {"2.9", false, true, false, true},   {"2.10.0", false, true, false, false}, {"3.0", false, true, false, false},
    };
    for (const auto& [old, rated, vibration, beforeBanner, reward] : cases) {
        SCOPED_TRACE(old);
        // Starts from an empty folder each time, so a row cannot inherit the migrated save of the
        // row before.
        installVersion(old);
        launchVersion("2.10.3");
        const AppInfo* info = DataManager::sharedAppInfo();
        EXPECT_EQ(info->isInAppRated(), rated);
        EXPECT_EQ(DataManager::sharedAppSettings()->getIsVibrationOn(), vibration);
        EXPECT_EQ(info->isUserBeforeBannerAd(), beforeBanner);
        EXPECT_EQ(info->shouldClaimUpdateReward(), reward);
    }
}

}  // namespace
}  // namespace plumvale
