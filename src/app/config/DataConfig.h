#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace vantor2d {
class VTArray;
class VTDictionary;
}  // namespace vantor2d

namespace plumvale {

class BoosterCfg;
class ChallengeLevelsReward;
class DailyBonusCfg;
class DreamlandRewardCfg;
class EndlessSaleReward;
class EndlessTreasureReward;
class ExtraBoosterCfg;
class GuideCfg;
class HolidaySaleCfg;
class IAPProductCfg;
class LevelCfg;
class LevelPacks;
class MapLayout;
class MergeGuideCfg;
class MissionBoxCfg;
class MissionGroupCfg;
class MonthlyBonusCfg;
class PiggyBankCfg;
class PinataPartyCfg;
class RaceCfg;
class RaceRoundCfg;
class Reward;
class SectionCfg;
class StarChallengeCfg;
class StarChestCfg;
class StarChestRewardCfg;
class SubmarineRewardCfg;
class TownBuildingCfg;
class TownBuildingLevelCfg;
class TownExResCfg;
class TownLevelCfg;
class TreasureSeasonCfg;
class UnlimitedLevelsCfg;
class UnlimitedLevelsReward;
class VaridAridCfg;
class VideoSpinReward;
class WinStreakCfg;
enum class BoosterType;
enum class HolidaySaleID;
enum class RaceType;
enum class RewardType;

/// The configuration that the package ships, as typed records. The archives are read on first use; levels, positions
/// and guides when they are first asked for. Every file is optional: a getter answers null or empty for what is
/// missing.
class DataConfig : public Object {
public:
    template <class Record>
    using List = std::vector<Retained<Record>>;
    template <class Record, class Key = int>
    using Table = std::map<Key, Retained<Record>>;

    /// An empty configuration; the shared one is the package's.
    DataConfig();
    ~DataConfig() override;
    static DataConfig* shareInstance();

    /// Sets the board's measures for the fitted resolution and reads the map's sections.
    void initConfig();
    float getDeviceFPS();

    /// The edge of one board tile, and the board's margin, in points.
    float tileSize = 0;
    float boardBorder = 0;

    // The map, its levels and the tutorials.

    SectionCfg* getSectionCfg(int sectionID) const;
    SectionCfg* getSectionCfgWithLevelID(int levelID) const;
    LevelCfg* getLevelCfg(int levelID);
    /// From the pack of A/B level group B.
    LevelCfg* getTestLevelCfg(int levelID);
    LevelCfg* getChallengeLevelCfg(int challenge, int level);
    LevelCfg* getDreamlandLevelCfg(int level);

    /// A position that is not known is (0, 0).
    Vec2 getLevelPosition(int levelID);
    Vec2 getPrePortalPosition(int sectionID);
    Vec2 getNextPortalPosition(int sectionID);
    Vec2 getUnlimitedLevelPosition(int id);
    Vec2 getUnlimitedTreasurePosition(int id);
    void loadLevelPositionCfg(int sectionID);

    GuideCfg* getGuideCfg(int guideID);
    GuideCfg* getTestGuideCfg(int guideID);
    /// A new record at every call.
    MergeGuideCfg* getMergeGuideCfg(int guideID) const;

    // The sections of the base archive.

    const List<IAPProductCfg>& getAllIAPProductCfgArray() const { return products_; }
    BoosterCfg* getBoosterCfg(BoosterType type) const { return find(boosters_, type); }
    ExtraBoosterCfg* getExtraBoosterCfg(int id) const { return find(extraBoosters_, id); }
    DailyBonusCfg* getDailyBonusCfg(int day) const { return find(dailyBonuses_, day); }
    std::map<RewardType, int> getMonthlyBonusReward(int day) const;
    /// Chests beyond the table need as many stars as its last one.
    StarChestCfg* getStarChestCfg(int chestID) const;
    /// An id beyond the table gets one of the two fallback rewards at random.
    StarChestRewardCfg* getStarChestRewardCfg(int rewardID) const;
    VaridAridCfg* getVaridAridCfg(int id) const { return find(varidArids_, id); }
    const Table<VaridAridCfg>& getVaridAridCfgs() const { return varidArids_; }
    WinStreakCfg* getWinStreakCfg(int id) const { return find(winStreaks_, id); }
    const List<Reward>& getWelcomeBackReward() const { return welcomeBackRewards_; }
    Reward* getVideoSpinReward(int index) const;
    List<Reward> getJackpotRewards() const;
    /// As configured, random boosters among them; empty without configuration.
    List<Reward> getJackpot() const;
    /// An id without configuration gets a default record.
    PiggyBankCfg* getPiggyBankCfg(int piggyID) const;
    const List<HolidaySaleCfg>& getHolidaySaleCfgs() const { return holidaySales_; }
    HolidaySaleCfg* getHolidaySaleCfg(HolidaySaleID id) const;
    ChallengeLevelsReward* getChallengeLevelsReward() const { return challengeLevelsReward_; }
    UnlimitedLevelsReward* getUnlimitedLevelsReward() const { return unlimitedLevelsReward_; }
    UnlimitedLevelsCfg* getUnlimitedLevelsCfg() const { return unlimitedLevels_; }
    TreasureSeasonCfg* getTreasureSeasonCfg(int seasonID) const { return find(treasureSeasons_, seasonID); }
    const Table<TreasureSeasonCfg>& getTreasureSeasonCfgs() const { return treasureSeasons_; }
    DreamlandRewardCfg* getDreamlandRewardCfg() const { return dreamlandReward_; }
    const Table<EndlessTreasureReward>& getEndlessTreasureRewards() const { return endlessTreasures_; }
    const Table<EndlessSaleReward>& getEndlessSaleRewards_6X() const { return endlessSales6X_; }
    const Table<EndlessSaleReward>& getEndlessSaleRewards_3X() const { return endlessSales3X_; }
    SubmarineRewardCfg* getSubmarineRewardCfg() const { return submarineReward_; }
    MissionGroupCfg* getMissionGroupCfg(int day) const { return find(missionGroups_, day); }
    MissionBoxCfg* getMissionBoxCfg(int index) const { return find(missionBoxes_, index); }
    PinataPartyCfg* getPinataPartyCfg(int index) const { return find(pinataParties_, index); }
    const Table<PinataPartyCfg>& getPinataPartyCfgs() const { return pinataParties_; }
    RaceCfg* getRaceCfg(RaceType type) const { return find(races_, type); }
    RaceRoundCfg* getRaceRoundCfg(RaceType type, int round) const;
    StarChallengeCfg* getStarChallengeCfg(int challengeID) const { return find(starChallenges_, challengeID); }

    // The town.

    TownLevelCfg* getTownLevelCfg(int level) const { return find(townLevels_, level); }
    TownBuildingCfg* getTownBuildingCfg(int buildingID) const { return find(townBuildings_, buildingID); }
    const Table<TownBuildingCfg>& getTownBuildingCfgs() const { return townBuildings_; }
    TownBuildingLevelCfg* getTownBuildingLevelCfg(int buildingID, int level) const;
    const List<TownExResCfg>& getTownExResCfgs() const { return townExtras_; }

    // Each parser replaces its section, and does nothing when given null. Of two records with one key the later wins.

    void parseBaseConfig(VTDictionary* archive);
    void parseSectionConfig(VTDictionary* sections);
    void parseIAPConfig(VTArray* rows);
    void parseBoosterConfig(VTArray* rows);
    void parseDailyBonusConfig(VTArray* rows);
    void parseMonthlyBonusConfig(VTArray* rows);
    void parseExtraBoosterConfig(VTArray* rows);
    void parseStarChestConfig(VTArray* rows);
    void parseVaridAridConfig(VTDictionary* groups);
    void parseStarChestRewardConfig(VTArray* rows);
    void parseWelcomeBackRewardConfig(VTArray* rows);
    void parseVideoSpinRewardConfig(VTArray* rows);
    void parseWinStreakConfig(VTArray* rows);
    void parsePiggyBankConfig(VTArray* rows);
    void parseHolidaySaleConfig(VTArray* rows);
    void parseChallengeLevelsRewardConfig(VTArray* rows);
    void parseUnlimitedLevelsRewardConfig(VTArray* rows);
    void parseUnlimitedLevelsConfig(VTArray* rows);
    void parseTreasureSeasonConfig(VTDictionary* groups);
    void parseDreamlandRewardConfig(VTArray* rows);
    void parseEndlessTreasureConfig(VTArray* rows);
    void parseEndlessSaleCfg_6X(VTArray* rows);
    void parseEndlessSaleCfg_3X(VTArray* rows);
    void parseSubmarineRewardCfg(VTArray* rows);
    void parseMissionGroupCfg(VTDictionary* groups);
    void parseMissionBoxCfg(VTArray* rows);
    void parsePinataPartyCfg(VTArray* rows);
    void parseTownLevelCfg(VTArray* rows);
    void parseTownBuildingCfg(VTDictionary* buildings);

    // These add to what is there.
    void parseRaceChallengeCfg(RaceType type, VTArray* rows);
    void parseStarChallengeCfg(int challengeID, VTArray* rows);
    void parseTownBuildingResCfg(VTDictionary* buildings);
    void parseTownExResCfg(VTDictionary* extras);

private:
    template <class Record, class Key>
    static Record* find(const Table<Record, Key>& table, Key key) {
        const auto entry = table.find(key);
        return entry == table.end() ? nullptr : entry->second.get();
    }

    void decrypt();
    void loadTownConfig();

    float deviceFPS_ = 0;
    std::unique_ptr<MapLayout> map_;
    std::unique_ptr<LevelPacks> levelPacks_;
    Table<GuideCfg> guides_;
    Table<GuideCfg> testGuides_;

    List<IAPProductCfg> products_;
    Table<BoosterCfg, BoosterType> boosters_;
    Table<ExtraBoosterCfg> extraBoosters_;
    Table<DailyBonusCfg> dailyBonuses_;
    Retained<MonthlyBonusCfg> monthlyBonus_;
    Table<StarChestCfg> starChests_;
    Table<StarChestRewardCfg> starChestRewards_;
    Table<VaridAridCfg> varidArids_;
    Table<WinStreakCfg> winStreaks_;
    List<Reward> welcomeBackRewards_;
    Retained<VideoSpinReward> videoSpin_;
    Table<PiggyBankCfg> piggyBanks_;
    List<HolidaySaleCfg> holidaySales_;
    Retained<ChallengeLevelsReward> challengeLevelsReward_;
    Retained<UnlimitedLevelsReward> unlimitedLevelsReward_;
    Retained<UnlimitedLevelsCfg> unlimitedLevels_;
    Table<TreasureSeasonCfg> treasureSeasons_;
    Retained<DreamlandRewardCfg> dreamlandReward_;
    Table<EndlessTreasureReward> endlessTreasures_;
    Table<EndlessSaleReward> endlessSales6X_;
    Table<EndlessSaleReward> endlessSales3X_;
    Retained<SubmarineRewardCfg> submarineReward_;
    Table<MissionGroupCfg> missionGroups_;
    Table<MissionBoxCfg> missionBoxes_;
    Table<PinataPartyCfg> pinataParties_;
    Table<RaceCfg, RaceType> races_;
    Table<StarChallengeCfg> starChallenges_;

    Table<TownLevelCfg> townLevels_;
    Table<TownBuildingCfg> townBuildings_;
    List<TownExResCfg> townExtras_;
};

}  // namespace plumvale
