#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AppIds.h"
#include "app/GameConstants.h"
#include "app/LayerType.h"
#include "app/save/FileRecord.h"
#include "app/user/LevelResults.h"
#include "app/user/Lives.h"
#include "core/values/Counts.h"
#include "liveops/common/Fields.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {

class ABTestData;
class AdData;
class Booster;
class ChallengeLevelsData;
class DailyBonusData;
class DreamlandData;
class EndlessSaleData;
class EndlessTreasureData;
class MergeData;
class MissionData;
class PiggyBankData;
class ProfileData;
class PurchaseData;
class RaceChallenge;
class Reward;
class StarChallengeData;
class StarChestData;
class SubmarineData;
class TownData;
class TreasureSeasonData;
class UnlimitedLevelsData;
class VaridAridData;
class WinStreakData;
enum class BoosterType;
enum class LevelType;

/// The root of everything that is saved about the player; `DataManager::currentUser()` is the one instance.
/// Every change of a saved field marks it changed, and the step's commit holds it; nothing here saves unless its name
/// says so. A `notify` argument posts the change event afterwards.
class UserData : public Coded<TrackedRecord> {
public:
    UserData();

    // Coins, lives, boosters and rewards: UserDataResources.cpp

    int getCoinCount() const { return coinCount_; }
    void addCoins(int amount, TACoinBonus source, bool notify);
    /// False, and nothing changes, when the player has too few.
    bool costCoins(int amount, TACoinConsume reason, bool notify);
    /// Reports a gain to analytics without crediting it. Call it first, so that it carries the balance before.
    void eventCoinsBonus(int amount, TACoinBonus source) const;

    int getLifeCount() const { return lives_.count; }
    int getMaxLifeCount() const;
    /// When all missing lives are back; `kNoTime` when none is missing.
    double getLifeRefillTime() const { return lives_.refillTime; }
    void addLife(int count, bool notify);
    bool costLife(int count, bool notify);
    void refillLife(bool notify);
    /// Lives come back only when this runs.
    void updateLifeRefillTime();
    bool isUnlimitedLife() { return getUnlimitedLifeRemainSeconds() > 0; }
    int getUnlimitedLifeRemainSeconds();
    void addUnlimitedLife(int minutes, bool notify);

    /// Never null: a new holding is empty and locked.
    Booster* getBoosterWithType(BoosterType type);
    bool isBoosterLocked(BoosterType type);
    /// A booster bought from the store is `Credit::Paid`.
    void addBooster(BoosterType type, int count, bool notify, Credit credit = Credit::Play);
    void addUnlimitedBooster(BoosterType type, int minutes, bool notify);
    bool costBooster(BoosterType type, int count, bool notify);

    /// Credits any reward. With `deferDisplay` the counters are not told: the caller flies the reward to them.
    void addReward(Reward* reward, int multiplier, bool deferDisplay, Credit credit = Credit::Play);
    void addReward(Reward* reward, bool deferDisplay) { addReward(reward, 1, deferDisplay); }
    void addRewards(const std::vector<Retained<Reward>>& rewards, int multiplier, bool deferDisplay);
    void addRewards(const std::vector<Retained<Reward>>& rewards, bool deferDisplay) {
        addRewards(rewards, 1, deferDisplay);
    }
    /// `addReward`, with coins first reported to analytics as coming from `source`; a purchase's are `Credit::Paid`.
    void claimReward(Reward* reward, TACoinBonus source, bool deferDisplay, int multiplier = 1);
    void claimRewards(const std::vector<Retained<Reward>>& rewards, TACoinBonus source, bool deferDisplay,
                      int multiplier = 1);

    /// The store transactions whose goods this save holds. They are saved with the goods, so that none pays twice.
    bool hasCreditedTransaction(const std::string& id) const { return creditedTransactions_.contains(id); }
    void addCreditedTransaction(const std::string& id);

    // Level progress: UserDataProgress.cpp

    /// The highest unlocked main level.
    int getCurrentLevelID() const { return std::min(currentLevelID_, kMaxLevelID); }
    int getUnlockedLevelID() const { return getCurrentLevelID(); }
    Level* getCurrentLevel() { return getLevelWithID(getCurrentLevelID()); }
    /// Null only beyond the last level.
    Level* getLevelWithID(int id) { return results_.levelWithID(id); }
    bool isPassedAllLevels();
    int getCurrentLevelTryTime() const { return currentLevelTryTime_; }
    void addLevelTryTime(int id);
    void unlockNextLevel();
    /// For developers: passes every level before `id`, with random stars, and saves.
    void unlockAllLevels(int id);

    static int getLevelFileIndex(int id) { return LevelResults::blockOf(id); }
    void loadLevelDatas(int block) { results_.loadBlock(block); }
    void saveLevelDataWithIndex(int block, bool withBackup) { results_.saveBlock(block, currentLevelID_, withBackup); }
    void saveLevelDataWithLevelID(int id);
    void saveAllLevelData();

    /// While a level is marked as in play, killing the app costs a life at the next launch.
    void setPlayingLevel(LevelType type, int id);
    void clearPlayingLevel();

    // The repairs of a launch, in the order in which they run.
    void checkUnlockNewLevel();
    void checkUnlockBooster();
    void checkCostLife();

    // Notes from one screen to the next. None is saved; the screen that acts on one clears it.

    int getUnlockLevelID() const { return unlockLevelID_; }
    Level* getUnlockLevel() { return markedLevel(unlockLevelID_); }
    void setUnlockLevelID(int id) { unlockLevelID_ = id; }
    void clearUnlockLevelID() { unlockLevelID_ = kNone; }
    int getStartLevelID() const { return startLevelID_; }
    Level* getStartLevel() { return markedLevel(startLevelID_); }
    void setStartLevelID(int id) { startLevelID_ = id; }
    void clearStartLevelID() { startLevelID_ = kNone; }
    int getNewStarLevelID() const { return newStarLevelID_; }
    Level* getNewStarLevel() { return markedLevel(newStarLevelID_); }
    void setNewStarLevelID(int id) { newStarLevelID_ = id; }
    BoosterType getUnlockBoosterType() const { return unlockBoosterType_; }
    void clearUnlockBoosterType() { unlockBoosterType_ = {}; }
    int getSectionID() const { return sectionID_; }
    void setSectionID(int id) { sectionID_ = id; }

    // Launches and the feature records: UserData.cpp

    LayerType getMainLayerType() const { return mainLayerType_; }
    void setMainLayerType(LayerType type) { assign(mainLayerType_, type); }
    TestBonusCoins getTestBonusCoins() const { return testBonusCoins_; }
    void setTestBonusCoins(TestBonusCoins test) { assign(testBonusCoins_, test); }

    /// The server time of the first launch on the last day on which the game ran.
    double getLastLaunchTime() const { return lastLaunchTime_; }
    /// Ask before `didLaunched`. Both wait for the server time.
    bool checkWelcomeBackReward() const;
    void didLaunched();
    void updateLastPlayingTime();

    // These records are saved inside the user file.
    PurchaseData* getPurchaseData() const { return purchaseData_; }
    DailyBonusData* getDailyBonusData() const { return dailyBonusData_; }
    StarChestData* getStarChestData() const { return starChestData_; }
    /// Null for a player whose save is older than the crown rush.
    VaridAridData* getVaridAridData() const { return varidAridData_; }
    TreasureSeasonData* getTreasureSeasonData() const { return treasureSeasonData_; }
    ChallengeLevelsData* getChallengeLevelsData() const { return challengeLevelsData_; }
    UnlimitedLevelsData* getUnlimitedLevelsData() const { return unlimitedLevelsData_; }
    DreamlandData* getDreamlandData() const { return dreamlandData_; }
    ABTestData* getABTestData() const { return abTestData_; }

    // These have files of their own and are loaded on first use.
    RaceChallenge* getRaceChallenge();
    MergeData* getMergeData();
    TownData* getTownData();
    SubmarineData* getSubmarineData();
    AdData* getAdData();
    WinStreakData* getWinStreakData();
    ProfileData* getProfileData();
    EndlessTreasureData* getEndlessTreasureData();
    StarChallengeData* getStarChallengeData();
    MissionData* getMissionData();
    PiggyBankData* getPiggyBankData();
    EndlessSaleData* getEndlessSaleData();
    int getCurrentTownLevel();
    /// Writes those of them that have been loaded and have changed.
    void saveExtraFiles();

private:
    void creditCoins(int amount, Credit credit, bool notify);
    static constexpr int kNone = -1;

    struct PlayingLevel {
        PlayingLevel();
        bool operator==(const PlayingLevel&) const = default;

        bool needCostLife = false;
        double since = kNoTime;
        LevelType type;
        int id = 0;
    };

    /// The records saved inside the user file, which mark themselves, and the boosters.
    std::vector<TrackedRecord*> trackedParts() const override;

    Level* markedLevel(int id) { return id > 0 ? getLevelWithID(id) : nullptr; }
    /// Whether the player has just reached this booster's level.
    bool unlockBoosterIfDue(BoosterType type);

    // The user file: UserDataCoding.cpp

    void code(Fields& fields) override;
    void codeCounters(Fields& fields);
    void codeBoosters(Fields& fields);
    void codeFeatures(Fields& fields);
    void seedStarChest();
    void adoptLegacyRecords(const VTCoder& coder);
    void adoptLegacyProfile(const VTCoder& coder);

    int coinCount_ = 0;
    Lives lives_;
    std::map<BoosterType, Retained<Booster>> boosters_;
    std::set<std::string> creditedTransactions_;

    int currentLevelID_ = 1;
    int currentLevelTryTime_ = 0;
    LevelResults results_;
    PlayingLevel playing_;

    int unlockLevelID_ = kNone;
    int startLevelID_ = kNone;
    int newStarLevelID_ = 0;
    BoosterType unlockBoosterType_{};
    int sectionID_ = kNone;

    LayerType mainLayerType_ = LayerType::LevelMap;
    TestBonusCoins testBonusCoins_ = TestBonusCoins::Off;
    double lastLaunchTime_ = kNoTime;

    Retained<PurchaseData> purchaseData_;
    Retained<DailyBonusData> dailyBonusData_;
    Retained<StarChestData> starChestData_;
    Retained<VaridAridData> varidAridData_;
    Retained<TreasureSeasonData> treasureSeasonData_;
    Retained<ChallengeLevelsData> challengeLevelsData_;
    Retained<UnlimitedLevelsData> unlimitedLevelsData_;
    Retained<DreamlandData> dreamlandData_;
    Retained<ABTestData> abTestData_;

    Retained<RaceChallenge> raceChallenge_;
    Retained<MergeData> mergeData_;
    Retained<TownData> townData_;
    Retained<SubmarineData> submarineData_;
    Retained<AdData> adData_;
    Retained<WinStreakData> winStreakData_;
    Retained<ProfileData> profileData_;
    Retained<EndlessTreasureData> endlessTreasureData_;
    Retained<StarChallengeData> starChallengeData_;
    Retained<MissionData> missionData_;
    Retained<PiggyBankData> piggyBankData_;
    Retained<EndlessSaleData> endlessSaleData_;
};

}  // namespace plumvale
