#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/save/FileConfig.h"
#include "app/user/AdData.h"
#include "app/user/VideoAdData.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "level/Level.h"
#include "level/LevelTypes.h"
#include "liveops/ABTestData.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/events/VaridAridData.h"
#include "support/DamagedSave.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "town/TownData.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

constexpr const char* kUser = "userdata";
constexpr const char* kTown = FileConfig::kDataFileName_Town;
constexpr const char* kVideos = FileConfig::kDataFileName_VideoAdData;

constexpr char kEmptyRecord[] = R"({"VTCK":"VTC","VTVK":{}})";
constexpr char kCreditedOrder[] = "order-1";
constexpr int kSpinsWatched = 3;

/// A player at level 20 with the crown rush's first step claimed, 1234 coins, a credited order, the daily bonus's
/// gifts drawn, a test's group, three spins of the wheel and a play-on's second video watched today, and a town at
/// level 10 with 5 XP; every file and its backup hold it. Then a record or a list of a save is emptied, and the game
/// launched on it.
class EmptiedSaves : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(reachLevel20WithARushStepAndCoins());
        user()->addCreditedTransaction(kCreditedOrder);
        ASSERT_FALSE(firstDaysGift().empty());
        user()->getABTestData()->resetABTest2(ABTestTag::EndlessTreasure);
        for (int spin = 0; spin < kSpinsWatched; ++spin) spins()->didWatchCompleted();
        user()->getAdData()->getPlayOnVideoAdData()->videoWatchCompleted(TAVideoAdScene::PlayOnSecond);
        reachTownLevel(10);
        town()->addXP(5);
        DataManager::saveDataManager();
        // The user and app files refresh their backups at a launch.
        relaunch();
        ASSERT_EQ(townProgress(), 10'005);
        ASSERT_EQ(spins()->getWatchCount(), kSpinsWatched);
        saved_.emplace(std::vector<std::string>{kUser, kTown, kVideos});
    }

    static VaridAridData* rush() { return user()->getVaridAridData(); }
    static TownLevel* town() { return DataManager::currentTownData()->getTownLevel(); }
    static VideoAdData* spins() { return user()->getAdData()->getVideoAdData(VideoAdType::Spin); }
    static RewardCounts firstDaysGift() { return user()->getDailyBonusData()->getDailyBonusReward(1); }
    static int townProgress() { return town()->getLevel() * 1000 + static_cast<int>(town()->getXP()); }

    /// Launches on the saves as the fixture left them, with `saved` put in place of what the keys lead to in the
    /// file and perhaps its backup, and gives the lines that the launch logged as it read the file, which
    /// `read` asks for.
    std::vector<std::string> launchWith(const char* file, const std::vector<std::string>& keys,
                                        const std::string& saved, Backup backup, const std::function<int()>& read) {
        saved_->restore();
        const LogCapture log;
        relaunchWithSavedValue(file, keys, saved, backup);
        read();
        return log.errors;
    }

    std::optional<SavedFiles> saved_;
};

// Each would read as begun anew, where the backup holds what the player had: a town at level 1, no coins, the crown
// rush's step owed again, the order paid again, the day's spins free again.
TEST_F(EmptiedSaves, ARecordOrAListEmptiedBesideAWholeBackupIsDamageAndTheBackupServes) {
    using Case = SavedValueCase;
    const auto coins = [] { return user()->getCoinCount(); };
    const auto claimed = [] { return static_cast<int>(rush()->isClaimedReward(0)); };
    const auto credited = [] { return static_cast<int>(user()->hasCreditedTransaction(kCreditedOrder)); };
    const auto watched = [] { return spins()->getWatchCount(); };
    const auto group = [] { return static_cast<int>(user()->getABTestData()->getABTest2()); };
    const auto firstDaysKinds = [] { return static_cast<int>(firstDaysGift().size()); };
    const Case cases[] = {
        {kTown, {}, kEmptyRecord, "the record holds none of the keys that it is written with", townProgress},
        {kTown, {"1"}, kEmptyRecord, R"("1" holds only a part of what its backup holds)", townProgress},
        // The level kept, its XP lost: the same values and no more.
        {kTown,
         {"1"},
         R"({"VTCK":"VTC","VTVK":{"1":10}})",
         R"("1" holds only a part of what its backup holds)",
         townProgress},
        {kUser, {}, kEmptyRecord, "the record holds none of the keys that it is written with", coins},
        {kUser, {"18"}, kEmptyRecord, R"("18" holds none of the keys that it is written with)", claimed},
        {kUser, {"a"}, kEmptyRecord, R"("a" holds none of the keys that it is written with)", group},
        {kUser, {"e"}, "[]", R"("e" is empty)", credited},
        {kUser, {"13", "5", "1"}, "{}", R"("13"."5"."1" is empty)", firstDaysKinds},
        {kVideos, {"c", "5"}, kEmptyRecord, R"("c"."5" holds none of the keys that it is written with)", watched},
        {kVideos, {"c"}, "{}", R"("c" is empty)", watched},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damage);
        saved_->restore();
        relaunch();
        const int whole = row.read();
        const std::vector<std::string> said = launchWith(row.file, row.keys, row.saved, Backup::Whole, row.read);
        EXPECT_EQ(row.read(), whole);
        const std::string line =
            "Data/" + std::string(row.file) + ".bin is damaged (" + row.damage + "); restored from its backup";
        EXPECT_EQ(said.size(), 1u);
        EXPECT_TRUE(!said.empty() && said[0].ends_with(line)) << testing::PrintToString(said);
        // Nothing of the emptied copy reached the backup: the next launch reads the player as the backup held it.
        relaunch();
        EXPECT_EQ(row.read(), whole);
    }
}

TEST_F(EmptiedSaves, ALevelFileEmptiedBesideAWholeBackupIsDamageAndTheBackupServes) {
    ASSERT_EQ(user()->getLevelWithID(1)->getHighestStar(), 3);
    settleSaves();
    const std::string path = FileConfig::getUserLevelsFilePath(1);
    ASSERT_NE(savedJson(FileConfig::getUserLevelsFilePathForBackup(1)), "[]");
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile("[]", path, kGameEncryptKey));
    const LogCapture log;
    relaunch();
    EXPECT_EQ(user()->getLevelWithID(1)->getHighestStar(), 3);
    ASSERT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
    EXPECT_TRUE(
        log.errors[0].ends_with("Data/leveldata_1.bin is damaged (the list is empty); restored from its backup"))
        << log.errors[0];
}

// Both copies alike give nothing to tell what the record held.
TEST_F(EmptiedSaves, ARecordEmptiedInBothCopiesReadsAsItStands) {
    const std::vector<std::string> said = launchWith(kTown, {"1"}, kEmptyRecord, Backup::DamagedToo, townProgress);
    EXPECT_EQ(said, std::vector<std::string>{});
    EXPECT_EQ(townProgress(), 1000);
}

// The user file's backup is the launch's copy: what play emptied since is the main file's alone, and the older backup
// must not bring back the week that ended.
TEST_F(EmptiedSaves, WhatPlayEmptiedSinceTheLaunchIsReadAsTheGameWroteIt) {
    ASSERT_GT(rush()->getRemainSeconds(), 0);
    skip(rush()->getRemainSeconds() + 1.0);
    ASSERT_EQ(rush()->getRemainSeconds(), 0);
    DataManager::saveDataManager();
    const LogCapture log;
    relaunch();
    EXPECT_EQ(rush()->getRemainSeconds(), 0);
    EXPECT_TRUE(rush()->isClaimedReward(0));
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// A level in play that is saved below zero, or a counted video with a fraction, is no number that the game wrote.
TEST_F(EmptiedSaves, ANumberThatTheGameNeverWritesThereIsDamage) {
    const std::vector<std::string> fraction = launchWith(kVideos, {"c", "12", "b", "22"}, "1.5", Backup::Whole, [] {
        return user()->getAdData()->getPlayOnVideoAdData()->getWatchCount();
    });
    ASSERT_EQ(fraction.size(), 1u) << testing::PrintToString(fraction);
    EXPECT_TRUE(
        fraction[0].ends_with(R"(("c"."12"."b" holds a count that the game does not keep); restored from its backup)"))
        << fraction[0];

    user()->setPlayingLevel(LevelType::Main, 20);
    DataManager::saveDataManager();
    ASSERT_NE(savedJson(FileConfig::getDataFilePath(kUser)).find(R"("c":20)"), std::string::npos);
    const LogCapture log;
    relaunchWithSavedValue(kUser, {"c"}, "-5", Backup::DamagedToo);
    ASSERT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
    EXPECT_NE(log.errors[0].find(R"(("c" is below 0), and its backup is damaged)"), std::string::npos) << log.errors[0];
    EXPECT_TRUE(log.errors[0].ends_with(R"(kept what it could read, "c" as 0)")) << log.errors[0];
}

}  // namespace
}  // namespace plumvale
