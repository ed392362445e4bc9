#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/records/AppSettings.h"
#include "app/save/FileConfig.h"
#include "level/boosters/Booster.h"
#include "liveops/events/VaridAridData.h"
#include "merge/MergeData.h"
#include "support/DamagedSave.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "town/TownData.h"

namespace plumvale {
namespace {

constexpr const char* kUser = "userdata";
constexpr const char* kApp = "appdata";
constexpr const char* kTown = FileConfig::kDataFileName_Town;
constexpr const char* kMerge = FileConfig::kDataFileName_Merge;

/// A record of the right kind that holds none of the keys that its reader asks for.
constexpr char kStranger[] = R"({"VTCK":"VTC","VTVK":{"unknown":1}})";

/// A player at level 20, with the crown rush's first step claimed, 1234 coins, 3 of the first booster, which is
/// unlocked, the music off, a town at level 10 and 1000 of the merge game's cash; every file and its backup hold it.
/// Then one value of a save is put in the place of what the game wrote, and the game launched on it.
class ForeignValues : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        reachLevel(20);
        ASSERT_TRUE(rush());
        rush()->claimedReward(0);
        user()->addCoins(1234 - user()->getCoinCount(), TACoinBonus::None, false);
        DataManager::sharedAppSettings()->setIsBackgroundSoundOn(false);
        reachTownLevel(10);
        DataManager::currentMergeData()->getCashData()->reward(1000, false);
        DataManager::saveDataManager();
        // The user and app files refresh their backups at a launch.
        relaunch();
        ASSERT_FALSE(firstBooster()->isLocked());
        ASSERT_TRUE(rush()->isClaimedReward(0));
        saved_.emplace(std::vector<std::string>{kUser, kApp, kTown, kMerge});
    }

    static Booster* firstBooster() { return user()->getBoosterWithType(BoosterType::StripesAndBomb); }
    static VaridAridData* rush() { return user()->getVaridAridData(); }

    struct Case {
        const char* file;
        std::vector<std::string> keys;
        /// As the JSON holds it.
        std::string saved;
        /// What the log says the file holds, after "is damaged (".
        std::string damage;
        std::function<int()> read;
    };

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
    };

    static int firstBoostersCount() { return firstBooster()->getCount(); }
    static int isMusicOn() { return DataManager::sharedAppSettings()->getIsBackgroundSoundOn(); }
    static int townLevel() { return DataManager::currentTownData()->getTownLevel()->getLevel(); }
    static int cash() { return DataManager::currentMergeData()->getCashData()->getNumReal(); }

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

}  // namespace
}  // namespace plumvale
