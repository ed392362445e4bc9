#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/records/AppInfo.h"
#include "app/records/AppSettings.h"
#include "app/records/RateData.h"
#include "app/save/FileConfig.h"
#include "core/time/VTDateOnline.h"
#include "level/boosters/Booster.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/events/VaridAridData.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideManager.h"
#include "support/DamagedSave.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "town/TownData.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

constexpr const char* kUser = "userdata";
constexpr const char* kApp = "appdata";
constexpr const char* kTown = FileConfig::kDataFileName_Town;
constexpr const char* kMerge = FileConfig::kDataFileName_Merge;

/// A record of the right kind that holds none of the keys that its reader asks for.
constexpr char kStranger[] = R"({"VTCK":"VTC","VTVK":{"unknown":1}})";

/// A player at level 20, with the crown rush's first step claimed, 1234 coins, 3 of the first booster, which is
/// unlocked, the music off, a town at level 10, 1000 of the merge game's cash and its orders; every file and its backup
/// hold it.
/// Then one value of a save is put in the place of what the game wrote, and the game launched on it.
class ForeignValues : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(reachLevel20WithARushStepAndCoins());
        DataManager::sharedAppSettings()->setIsBackgroundSoundOn(false);
        reachTownLevel(10);
        DataManager::currentMergeData()->getCashData()->reward(1000, false);
        ASSERT_FALSE(DataManager::currentMergeData()->getOrderManager()->checkNewOrders().empty());
        DataManager::saveDataManager();
        // The user and app files refresh their backups at a launch.
        relaunch();
        ASSERT_FALSE(firstBooster()->isLocked());
        ASSERT_TRUE(rush()->isClaimedReward(0));
        saved_.emplace(std::vector<std::string>{kUser, kApp, kTown, kMerge});
    }

    static Booster* firstBooster() { return user()->getBoosterWithType(BoosterType::StripesAndBomb); }
    static VaridAridData* rush() { return user()->getVaridAridData(); }

    using Case = SavedValueCase;

    const std::vector<Case> cases_ = {
        // Gave 1 coin.
        {kUser, {"1"}, "true", R"("1" holds a boolean, not a number)", [] { return user()->getCoinCount(); }},
        // Each locked the booster again, which its unlocking then paid 3 more of.
        {kUser, {"8", "0", "3"}, "-5", R"("8"[0]."3" holds a number, not a boolean)", firstBoostersCount},
        {kUser, {"8", "0", "3"}, "1e300", R"("8"[0]."3" holds a number, not a boolean)", firstBoostersCount},
        {kUser, {"8", "0", "3"}, "2147483648", R"("8"[0]."3" holds a number, not a boolean)", firstBoostersCount},
        {kApp, {"settings", "BGM"}, "1", R"("settings"."BGM" holds a number, not a boolean)", isMusicOn},
        // Owed the crown rush's first step again.
        {kUser,
         {"18", "4", "0"},
         "0",
         R"("18"."4" holds a claim that is not a boolean)",
         [] { return static_cast<int>(rush()->isClaimedReward(0)); }},
        // The last of two took the purse.
        {kUser, {"1"}, R"(1234,"1":999999)", R"("1" is given twice)", [] { return user()->getCoinCount(); }},
        {kUser, {"8", "0", "2"}, R"(3,"2":999)", R"("8"[0]."2" is given twice)", firstBoostersCount},
        // Each read as begun anew.
        {kTown, {}, kStranger, "the record holds none of its own keys", townLevel},
        {kTown, {"1"}, kStranger, R"("1" holds none of its own keys)", townLevel},
        {kMerge, {}, kStranger, "the record holds none of its own keys", cash},
        {kApp, {}, kStranger, "the record holds none of its own keys", isMusicOn},
        {kApp, {"settings"}, kStranger, R"("settings" holds none of its own keys)", isMusicOn},
        // Ran the update path of a version older than any.
        {kApp, {"info", "1"}, R"("x")", R"("info"."1" is not a version)", isVibrationOn},
        // Below zero, where the game writes none.
        {kApp, {"rate", "8"}, "-5", R"("rate"."8" is below 0)", promptedCount},
        {kApp, {"info", "i"}, "-5.0", R"("info"."i" is below 0)", isVibrationOn},
        {kApp, {"settings", "Language"}, "-1", R"("settings"."Language" names nothing that exists)", language},
        // A test group or a consent status that names none.
        {kApp, {"info", "l"}, "-3", R"("info"."l" names nothing that exists)", userGroup},
        {kApp, {"info", "j"}, "999999999", R"("info"."j" names nothing that exists)", consentStatus},
        {kMerge, {"5", "1", "0", "1"}, "-5", R"("5"."1"[0]."1" is below 0)", firstOrderID},
        // The crown rush's week, ending in 2038.
        {kUser,
         {"18", "3"},
         "2147483648",
         R"("18"."3" is further from its window's begin than any window runs)",
         [] { return rush()->getRemainSeconds(); }},
    };

    static int firstBoostersCount() { return firstBooster()->getCount(); }
    static int isMusicOn() { return DataManager::sharedAppSettings()->getIsBackgroundSoundOn(); }
    static int townLevel() { return DataManager::currentTownData()->getTownLevel()->getLevel(); }
    static int cash() { return DataManager::currentMergeData()->getCashData()->getNumReal(); }
    static int isVibrationOn() { return DataManager::sharedAppSettings()->getIsVibrationOn(); }
    static int promptedCount() { return DataManager::sharedRateData()->getPromptedCount(); }
    static int userGroup() { return static_cast<int>(DataManager::sharedAppInfo()->getUserGroup()); }
    static int consentStatus() { return static_cast<int>(DataManager::sharedAppInfo()->getUMPStatus()); }
    static int language() { return static_cast<int>(DataManager::sharedAppSettings()->getLanguageSetting()); }
    static int firstOrderID() {
        const auto& orders = DataManager::currentMergeData()->getOrderManager()->getOrderDatas();
        return orders.empty() ? -1 : orders.front()->getOrderID();
    }

    std::optional<SavedFiles> saved_;
};

TEST_F(ForeignValues, ABooleanANumberARepeatedKeyOrARecordWithoutItsKeysIsDamageAndTheWholeBackupServes) {
    for (const Case& row : cases_) {
        SCOPED_TRACE(row.damage);
        saved_->restore();
        relaunch();
        const int whole = row.read();
        const LogCapture log;
        relaunchWithSavedValue(row.file, row.keys, row.saved, Backup::Whole);
        EXPECT_EQ(row.read(), whole);
        const std::string line =
            "Data/" + std::string(row.file) + ".bin is damaged (" + row.damage + "); restored from its backup";
        EXPECT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
        if (!log.errors.empty()) {
            EXPECT_TRUE(log.errors[0].ends_with(line)) << log.errors[0];
        }
    }
}

TEST_F(ForeignValues, WithoutAWholeBackupAValueOfAnotherKindReadsAsItsFieldsDefault) {
    const LogCapture log;
    relaunchWithSavedValue(kUser, {"1"}, "true", Backup::DamagedToo);
    EXPECT_EQ(user()->getCoinCount(), 0);
    ASSERT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
    EXPECT_NE(
        log.errors[0].find(R"(and its backup is damaged ("1" holds a boolean, not a number); kept what it could)"),
        std::string::npos)
        << log.errors[0];
}

// A save from before a record wrote any of the keys that its reader now asks for holds only those that it no longer
// reads, and so does its backup: that is no damage.
TEST_F(ForeignValues, ARecordWithoutItsKeysIsWholeBesideABackupThatHoldsTheSame) {
    const LogCapture log;
    relaunchWithSavedValue(kTown, {"1"}, kStranger, Backup::DamagedToo);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
    EXPECT_EQ(townLevel(), 1);
}

// Without a whole backup, each reads as its domain gives it, and the launch goes on from there.
TEST_F(ForeignValues, WithoutAWholeBackupAValueOutsideItsDomainReadsWithinIt) {
    struct Row {
        const char* file;
        std::vector<std::string> keys;
        std::string saved;
        /// What the log says it held and what it read as, after "is damaged (" and after "kept what it could read, ".
        std::string damage;
        std::string readsAs;
        std::function<bool()> holds;
    };
    const auto energyBoostGuided = [] {
        return MergeGuideManager::sharedInstance()->isGuideFinished(MergeGuideID::EnergyBoostButton);
    };
    const Row rows[] = {
        {kApp,
         {"info", "1"},
         R"("x")",
         R"("info"."1" is not a version)",
         R"("info"."1" as none)",
         [&] {
             return isVibrationOn() && !energyBoostGuided() &&
                    DataManager::sharedAppInfo()->localAppVersionStr() == AppInfo::currentAppVersionStr();
         }},
        {kApp, {"rate", "5"}, "-5", R"("rate"."5" is below 0)", R"("rate"."5" as 0)", [] { return true; }},
        {kApp,
         {"info", "l"},
         "-3",
         R"("info"."l" names nothing that exists)",
         R"("info"."l" as 0)",
         [] { return userGroup() == 0; }},
        {kApp,
         {"info", "l"},
         "999999999",
         R"("info"."l" names nothing that exists)",
         R"("info"."l" as 0)",
         [] { return userGroup() == 0; }},
        {kApp,
         {"settings", "Language"},
         "-1",
         R"("settings"."Language" names nothing that exists)",
         R"("settings"."Language" as 0)",
         [] { return language() == static_cast<int>(VTLanguageType::None); }},
        {kMerge,
         {"5", "1", "0", "1"},
         "-5",
         R"("5"."1"[0]."1" is below 0)",
         R"("5"."1"[0]."1" as 0)",
         [] { return firstOrderID() == 0; }},
        {kMerge, {"5", "3"}, "-5", R"("5"."3" is below 0)", R"("5"."3" as 0)", [] { return firstOrderID() >= 0; }},
        {kUser,
         {"18", "2"},
         "1",
         R"("18"."3" is further from its window's begin than any window runs)",
         "",
         [] { return rush()->getRemainSeconds() == 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.damage);
        saved_->restore();
        const LogCapture log;
        relaunchWithSavedValue(row.file, row.keys, row.saved, Backup::DamagedToo);
        EXPECT_TRUE(row.holds());
        EXPECT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
        if (log.errors.empty()) continue;
        EXPECT_NE(log.errors[0].find("is damaged (" + row.damage + "), and its backup is damaged"), std::string::npos)
            << log.errors[0];
        EXPECT_NE(log.errors[0].find("kept what it could read" + (row.readsAs.empty() ? "" : ", " + row.readsAs)),
                  std::string::npos)
            << log.errors[0];
    }
}

// A window whose ends lie as far apart as the longest that the game reads is the window that it was, however far from
// today a wrong clock put it; one second longer is none.
TEST_F(ForeignValues, AWindowAsLongAsAnyTheGameReadsIsWholeAndOneSecondLongerIsDamage) {
    constexpr double kLongest = TimeWindow::kLongestWindow;
    constexpr double k2038 = 2147483648.0;
    const double today = deviceNow();
    struct Row {
        double begin;
        double end;
        bool isWhole;
    };
    const Row rows[] = {
        {1, 1 + kLongest, true},  {k2038 - kLongest, k2038, true},      {today, today + kLongest, true},
        {1, 2 + kLongest, false}, {today, today + kLongest + 1, false}, {today, k2038, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.begin << " to " << row.end);
        saved_->restore();
        const LogCapture log;
        const std::string window = std::to_string(row.begin) + R"(,"3":)" + std::to_string(row.end);
        relaunchWithDamagedSave(kUser, R"(("18":\{"VTCK":"VTC","VTVK":\{[^}]*"2":)[0-9.e+]+,"3":[0-9.e+]+)",
                                "$01" + window, Backup::DamagedToo);
        if (row.isWhole) {
            EXPECT_EQ(log.errors, std::vector<std::string>{});
        } else {
            EXPECT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
            if (log.errors.empty()) continue;
            EXPECT_NE(log.errors[0].find(R"("18"."3" is further from its window's begin than any window runs)"),
                      std::string::npos)
                << log.errors[0];
        }
    }
}

// A time that the game took from the server's clock, which gives none before 2008, is damage a second before that and
// whole from it on, whatever the device's clock may show: the daily bonus's last claim, the last launch, the merge
// energy's timer.
TEST_F(ForeignValues, ATimeOnTheServersClockFromBeforeAnyServerAnswersIsDamageAndTheWholeBackupServes) {
    const std::pair<const char*, std::vector<std::string>> places[] = {
        {kUser, {"13", "1"}}, {kUser, {"19"}}, {kMerge, {"3", "2"}}};
    constexpr double kEarliest = VTDateOnline::kEarliestTime;
    for (const auto& [file, keys] : places) {
        for (const double time : {1.5, kEarliest - 1, kEarliest}) {
            SCOPED_TRACE(testing::Message() << file << " " << testing::PrintToString(keys) << " at " << time);
            saved_->restore();
            const LogCapture log;
            relaunchWithSavedValue(file, keys, std::to_string(time), Backup::Whole);
            // The merge game's file is read when the board is first asked for.
            DataManager::currentMergeData();
            if (time >= kEarliest) {
                EXPECT_EQ(log.errors, std::vector<std::string>{});
                continue;
            }
            ASSERT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
            EXPECT_NE(log.errors[0].find("is earlier than any time server answers); restored from its backup"),
                      std::string::npos)
                << log.errors[0];
        }
    }
}

// A player whose app file was lost, or whose installation record in it was, has played: the launch is no new
// installation's, which would open the merge board or the first level and hold back the daily bonus.
TEST_F(ForeignValues, APlayerWhoseAppFileIsLostIsNoNewInstallation) {
    const std::pair<std::vector<std::string>, std::string> damages[] = {{{}, "not a save"}, {{"info"}, R"("x")"}};
    for (const auto& [keys, saved] : damages) {
        SCOPED_TRACE(saved);
        saved_->restore();
        relaunchWithSavedValue(kApp, keys, saved, Backup::DamagedToo);
        EXPECT_FALSE(DataManager::sharedAppInfo()->isFirstLaunch());
    }
}

}  // namespace
}  // namespace plumvale
