// The sections of Config/BaseConfig.bin: how `DataConfig` reads them, and the look-ups that have a fallback.

#include "app/config/ConfigKeys.h"
#include "app/config/SectionParsing.h"
#include "engine/base/Log.h"
#include "level/boosters/BoosterCfg.h"
#include "liveops/Reward.h"
#include "liveops/bonuses/DailyBonusCfg.h"
#include "liveops/bonuses/StarChestCfg.h"
#include "liveops/bonuses/VideoSpinReward.h"
#include "liveops/bonuses/WinStreakCfg.h"
#include "liveops/events/StarChallengeCfg.h"
#include "liveops/events/SubmarineRewardCfg.h"
#include "liveops/events/TreasureSeasonCfg.h"
#include "liveops/events/VaridAridCfg.h"
#include "liveops/missions/MissionCfg.h"
#include "liveops/modes/ChallengeLevelsReward.h"
#include "liveops/modes/DreamlandRewardCfg.h"
#include "liveops/modes/UnlimitedLevelsCfg.h"
#include "liveops/race/RaceCfg.h"
#include "liveops/sales/EndlessSaleReward.h"
#include "liveops/sales/EndlessTreasureReward.h"
#include "liveops/sales/HolidaySaleCfg.h"
#include "liveops/sales/PiggyBankCfg.h"
#include "merge/pinata/PinataPartyCfg.h"
#include "platform/purchases/IAPProductCfg.h"

namespace plumvale {
namespace {

// Ties a section's key to the method that reads it. The container type is a parameter, so one loop
// can fetch each value as the type that its parser takes.
template <class Value>
struct Section {
    const char* key;
    void (DataConfig::*parse)(Value*);
};

// The result of each look-up goes to the parser unchecked, so a parser added here has to cope with
// null itself.
constexpr Section<VTArray> kArraySections[] = {
    {kConfigKey_IAP, &DataConfig::parseIAPConfig},
    {kConfigKey_Boosters, &DataConfig::parseBoosterConfig},
    {kConfigKey_DailyBonusReward, &DataConfig::parseDailyBonusConfig},
    {kConfigKey_MonthlyBonusReward, &DataConfig::parseMonthlyBonusConfig},
    {kConfigKey_ExtraBooster, &DataConfig::parseExtraBoosterConfig},
    {kConfigKey_StarChest, &DataConfig::parseStarChestConfig},
    {kConfigKey_StarChestReward, &DataConfig::parseStarChestRewardConfig},
    {kConfigKey_WelcomeBackReward, &DataConfig::parseWelcomeBackRewardConfig},
    {kConfigKey_VideoSpinReward, &DataConfig::parseVideoSpinRewardConfig},
    {kConfigKey_WinStreakCfg, &DataConfig::parseWinStreakConfig},
    {kConfigKey_PiggyBank, &DataConfig::parsePiggyBankConfig},
    {kConfigKey_HolidaySale, &DataConfig::parseHolidaySaleConfig},
    {kConfigKey_ChallengeLevelsReward, &DataConfig::parseChallengeLevelsRewardConfig},
    {kConfigKey_UnlimitedLevelsReward, &DataConfig::parseUnlimitedLevelsRewardConfig},
    {kConfigKey_UnlimitedLevels, &DataConfig::parseUnlimitedLevelsConfig},
    {kConfigKey_DreamlandRewardCfg, &DataConfig::parseDreamlandRewardConfig},
    {kConfigKey_EndlessTreasure, &DataConfig::parseEndlessTreasureConfig},
    {kConfigKey_EndlessSaleCfg_6X, &DataConfig::parseEndlessSaleCfg_6X},
    {kConfigKey_EndlessSaleCfg_3X, &DataConfig::parseEndlessSaleCfg_3X},
    {kConfigKey_SubmarineReward, &DataConfig::parseSubmarineRewardCfg},
    {kConfigKey_MissionBoxCfg, &DataConfig::parseMissionBoxCfg},
    {kConfigKey_PinataPartyCfg, &DataConfig::parsePinataPartyCfg},
};

constexpr Section<VTDictionary> kDictionarySections[] = {
    {kConfigKey_VaridAridReward, &DataConfig::parseVaridAridConfig},
    {kConfigKey_TreasureSeasonCfg, &DataConfig::parseTreasureSeasonConfig},
    {kConfigKey_MissionCfg, &DataConfig::parseMissionGroupCfg},
};

// Builds the key of a section that exists once per number: the key "Race" with 2 gives "Race_2".
std::string numbered(const char* key, int number) {
    return formatText("%s_%d", key, number);
}

/// Null unless the array begins with a dictionary.
VTArray* withFirstRow(VTArray* rows) {
    // Callers hand the result straight on, so an array of another shape is treated just like a
    // missing section.
    return rows && rows->get<VTDictionary>(0) ? rows : nullptr;
}

// Shared by the two endless sales, which have the same kind of row but fill separate tables. Each
// step is filed under its own index.
void parseEndlessSale(const VTArray* rows, DataConfig::Table<EndlessSaleReward>& steps) {
    parseRows(
        rows, steps, [](VTDictionary* row) { return EndlessSaleReward::create(row); }, &EndlessSaleReward::getIndex);
}

}  // namespace

// Walks the two tables of sections first, then the sections whose keys carry a number. A null
// archive leaves what was loaded before untouched.
void DataConfig::parseBaseConfig(VTDictionary* archive) {
    if (!archive) return;
    for (const auto& [key, parse] : kArraySections) (this->*parse)(archive->get<VTArray>(key));
    for (const auto& [key, parse] : kDictionarySections) (this->*parse)(archive->get<VTDictionary>(key));
    // Each race type has a section of its own, whose key ends in the number of the enum value.
    // Renumbering RaceType would therefore look for other sections.
    for (const RaceType type : {RaceType::Boat, RaceType::Balloon}) {
        parseRaceChallengeCfg(type,
                              archive->get<VTArray>(numbered(kConfigKey_RaceChallengeCfg, static_cast<int>(type))));
    }
    // Ids start at 1 and include the maximum, one section for each.
    for (int id = 1; id <= StarChallengeCfg::kMaxStarChallengeID; ++id) {
        parseStarChallengeCfg(id, archive->get<VTArray>(numbered(kConfigKey_StarChallengeCfg, id)));
    }
}

// Products stay in the order of their rows. A null section keeps the earlier products, while an
// empty one clears them; a row whose ID is not positive is passed over.
void DataConfig::parseIAPConfig(VTArray* rows) {
    if (!rows) return;
    products_.clear();
    for (VTDictionary* row : rows->each<VTDictionary>()) {
        if (row->tryToGetIntValue("ID") > 0) products_.push_back(IAPProductCfg::create(row));
    }
}

void DataConfig::parseBoosterConfig(VTArray* rows) {
    parseRows(rows, boosters_, &BoosterCfg::getType);
}

void DataConfig::parseExtraBoosterConfig(VTArray* rows) {
    parseRows(rows, extraBoosters_, &ExtraBoosterCfg::getExtraBoosterID);
}

// A day may be spread over several rows, so they are gathered by ID before anything is built: rows
// with the IDs 1, 1 and 2 make two days, the first from two rows. Rows without a positive ID are
// dropped.
void DataConfig::parseDailyBonusConfig(VTArray* rows) {
    if (!rows) return;
    std::map<int, VTArray> rowsOfDay;
    for (VTDictionary* row : rows->each<VTDictionary>()) {
        if (const int day = row->tryToGetIntValue("ID"); day > 0) rowsOfDay[day].add(row);
    }
    dailyBonuses_.clear();
    // The gathered rows belong to the local map and are gone when this method returns, so the
    // pointer is good for the length of the call.
    for (auto& [day, dayRows] : rowsOfDay) dailyBonuses_[day] = DailyBonusCfg::createWithCfg(day, &dayRows);
}

void DataConfig::parseMonthlyBonusConfig(VTArray* rows) {
    parseWhole(rows, monthlyBonus_);
}

// Before a monthly section has been read, each day answers with empty counts, so callers need no
// null check.
RewardCounts DataConfig::getMonthlyBonusReward(int day) const {
    return monthlyBonus_ ? monthlyBonus_->getMonthlyBonusReward(day) : RewardCounts();
}

void DataConfig::parseStarChestConfig(VTArray* rows) {
    parseRows(rows, starChests_, &StarChestCfg::getChestID);
}

// An id that the table lacks takes the star count of the table's last chest, which lets chests go
// on past the end of the list. If the last of 20 chests asks for 30 stars, chest 25 asks for 30
// too. Such a chest is created anew on each call and is not stored. With an empty table, or a last
// id of 0 or less, there is nothing to go by and the result is null.
StarChestCfg* DataConfig::getStarChestCfg(int chestID) const {
    if (StarChestCfg* chest = find(starChests_, chestID)) return chest;
    if (starChests_.empty() || starChests_.rbegin()->first <= 0) return nullptr;
    return StarChestCfg::create(chestID, starChests_.rbegin()->second->getStars());
}

void DataConfig::parseStarChestRewardConfig(VTArray* rows) {
    parseRows(rows, starChestRewards_, &StarChestRewardCfg::getRewardID);
}

// Rewards filed under negative ids are the stock for ids that have no entry: a draw of 2 looks up
// reward -2. Since the draw is repeated on each call, two calls with the same unlisted id can
// differ, and a caller that needs one steady reward has to hold on to the first answer.
StarChestRewardCfg* DataConfig::getStarChestRewardCfg(int rewardID) const {
    if (StarChestRewardCfg* reward = find(starChestRewards_, rewardID)) return reward;
    return find(starChestRewards_, -VTRandom::randomIntBetween(1, 2));
}

void DataConfig::parseVaridAridConfig(VTDictionary* groups) {
    parseGroups(groups, varidArids_);
}

// Reads the first row alone, as pairs of reward name and count. The check comes before the
// clearing, so a section of the wrong shape leaves the earlier rewards in place.
void DataConfig::parseWelcomeBackRewardConfig(VTArray* rows) {
    if (!withFirstRow(rows)) return;
    welcomeBackRewards_.clear();
    for (const auto& [name, value] : *rows->get<VTDictionary>(0)) {
        const RewardType type = Reward::parseRewardType(name);
        const int count = unbox<int>(value);
        // Columns whose name is no reward type, and rewards with a count of 0 or less, are left
        // out.
        if (type != RewardType::None && count > 0) welcomeBackRewards_.push_back(Reward::create(type, count));
    }
    // Puts the rewards in order of type instead of the dictionary's order; those of equal type
    // keep their places.
    std::ranges::stable_sort(welcomeBackRewards_, {}, &Reward::getType);
}

// An empty array is held back as well as a null one, so neither replaces a spin that has already
// been read.
void DataConfig::parseVideoSpinRewardConfig(VTArray* rows) {
    if (rows && !rows->empty()) parseWhole(rows, videoSpin_);
}

Reward* DataConfig::getVideoSpinReward(int index) const {
    return videoSpin_ ? videoSpin_->getSpinReward(index) : nullptr;
}

// Without a spin section the list is empty, whereas getVideoSpinReward answers null.
RewardList DataConfig::getJackpotRewards() const {
    return videoSpin_ ? videoSpin_->getJackpotRewards() : RewardList();
}

RewardList DataConfig::getJackpot() const {
    return videoSpin_ ? videoSpin_->getJackpot() : RewardList();
}

void DataConfig::parseWinStreakConfig(VTArray* rows) {
    parseRows(rows, winStreaks_, &WinStreakCfg::getID);
}

void DataConfig::parsePiggyBankConfig(VTArray* rows) {
    parseRows(rows, piggyBanks_, &PiggyBankCfg::getPiggyID);
}

// An unlisted id gets a bank built from the id alone. It is made afresh on each call and not added
// to the table, so changes to it would not be seen by the next caller.
PiggyBankCfg* DataConfig::getPiggyBankCfg(int piggyID) const {
    PiggyBankCfg* bank = find(piggyBanks_, piggyID);
    return bank ? bank : PiggyBankCfg::create(piggyID);
}

void DataConfig::parseHolidaySaleConfig(VTArray* rows) {
    if (!rows) return;
    holidaySales_.clear();
    for (VTDictionary* row : rows->each<VTDictionary>()) {
        // createWithCfg may refuse a row by returning null; the sales that remain keep the order
        // of the section.
        if (HolidaySaleCfg* sale = HolidaySaleCfg::createWithCfg(row)) holidaySales_.push_back(sale);
    }
}

// Searches in the order of the rows, so of two sales with the same id the earlier one wins. Null
// means that no such sale is configured.
HolidaySaleCfg* DataConfig::getHolidaySaleCfg(HolidaySaleID id) const {
    const auto sale = std::ranges::find(holidaySales_, id, &HolidaySaleCfg::getHolidaySaleID);
    return sale == holidaySales_.end() ? nullptr : sale->get();
}

void DataConfig::parseChallengeLevelsRewardConfig(VTArray* rows) {
    parseWhole(withFirstRow(rows), challengeLevelsReward_);
}

void DataConfig::parseUnlimitedLevelsRewardConfig(VTArray* rows) {
    parseWhole(withFirstRow(rows), unlimitedLevelsReward_);
}

void DataConfig::parseUnlimitedLevelsConfig(VTArray* rows) {
    parseWhole(withFirstRow(rows), unlimitedLevels_);
}

void DataConfig::parseTreasureSeasonConfig(VTDictionary* groups) {
    parseGroups(groups, treasureSeasons_);
}

void DataConfig::parseDreamlandRewardConfig(VTArray* rows) {
    parseWhole(rows, dreamlandReward_);
}

// Steps are filed by their ID, and a later row with the same ID replaces the earlier one. The
// rewards of a step come from a single text, which parseRewards takes apart.
void DataConfig::parseEndlessTreasureConfig(VTArray* rows) {
    if (!rows) return;
    endlessTreasures_.clear();
    for (VTDictionary* row : rows->each<VTDictionary>()) {
        const int id = row->tryToGetIntValue("ID");
        const auto product = static_cast<IAPProductID>(row->tryToGetIntValue("ProductID"));
        endlessTreasures_[id] =
            make<EndlessTreasureReward>(id, product, Reward::parseRewards(row->tryToGetText("Rewards")));
    }
}

void DataConfig::parseEndlessSaleCfg_6X(VTArray* rows) {
    parseEndlessSale(rows, endlessSales6X_);
}

void DataConfig::parseEndlessSaleCfg_3X(VTArray* rows) {
    parseEndlessSale(rows, endlessSales3X_);
}

void DataConfig::parseSubmarineRewardCfg(VTArray* rows) {
    parseWhole(rows, submarineReward_);
}

// The day is the dictionary's key written as text, so the key "3" is read as day 3. A group that
// cannot be created is skipped, and the others are filed under the day that they report
// themselves.
void DataConfig::parseMissionGroupCfg(VTDictionary* groups) {
    if (!groups) return;
    missionGroups_.clear();
    for (const auto& [day, missions] : groups->each<VTArray>()) {
        MissionGroupCfg* group = MissionGroupCfg::create(VTString::intValue(day), missions);
        if (group) missionGroups_[group->getDay()] = group;
    }
}

void DataConfig::parseMissionBoxCfg(VTArray* rows) {
    parseRows(
        rows, missionBoxes_, [](VTDictionary* row) { return MissionBoxCfg::create(row); }, &MissionBoxCfg::getIndex);
}

void DataConfig::parsePinataPartyCfg(VTArray* rows) {
    parseRows(rows, pinataParties_, PinataPartyCfg::create, &PinataPartyCfg::getIndex);
}

// Nothing is cleared here, because each call brings the rows of one type and must leave the other
// race alone. A missing section keeps that type's earlier config.
void DataConfig::parseRaceChallengeCfg(RaceType type, VTArray* rows) {
    if (rows) races_[type] = make<RaceCfg>(type, rows);
}

// Null stands for a race type without a config; otherwise the answer is left to the race itself.
RaceRoundCfg* DataConfig::getRaceRoundCfg(RaceType type, int round) const {
    RaceCfg* race = getRaceCfg(type);
    return race ? race->getRaceRoundCfg(round) : nullptr;
}

// Replaces the entry of this one challenge; an id without a section keeps what it had.
void DataConfig::parseStarChallengeCfg(int challengeID, VTArray* rows) {
    if (rows) starChallenges_[challengeID] = StarChallengeCfg::createWithCfg(challengeID, rows);
}

}  // namespace plumvale
