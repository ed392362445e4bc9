#include "liveops/events/TreasureSeasonData.h"

#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "level/config/LevelCfg.h"
#include "liveops/common/Difficulty.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "liveops/common/RewardLists.h"
#include "liveops/common/SavedDomains.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_StartTime[] = "1";
constexpr char kCoderKey_EndTime[] = "2";
constexpr char kCoderKey_LevelID[] = "3";
constexpr char kCoderKey_MedalCount[] = "4";
constexpr char kCoderKey_AutoPopReminder[] = "5";
constexpr char kCoderKey_CurrentMedals[] = "8";
constexpr char kCoderKey_Purchased[] = "9";
constexpr char kCoderKey_ClaimRewards_1[] = "10";
constexpr char kCoderKey_ClaimRewards_2[] = "11";
constexpr char kCoderKey_SeasonID[] = "12";
constexpr char kCoderKey_OpenIndex[] = "13";
constexpr char kCoderKey_Finished[] = "14";
constexpr char kCoderKey_OpenLevel[] = "15";
constexpr char kCoderKey_ServerStartTime[] = "16";

constexpr int kCurrentSeason = 5;
/// What saves that name no season were playing.
constexpr int kFirstSeason = 1;
constexpr int kSeasonLength = 20 * kSecondsPerDay;
constexpr int kSeasonPause = 7 * kSecondsPerDay;
constexpr int kLevelsBetweenSeasons = 50;

bool canStillEarn(int medals) {
    // Every level is worth at least one, so the levels need loading only near the end of the map.
    if (levelsLeft() + 1 >= medals) return true;
    for (int id = playerLevel(); id <= kMaxLevelID; ++id) {
        if (const LevelCfg* level = DataConfig::shareInstance()->getLevelCfg(id))
            medals -= rewardFactor(level->getLevelDifficulty());
    }
    return medals <= 0;
}

/// What a save plays whose season the configuration lacks: the first that it holds, so that the next launch reads
/// what this one writes as whole.
int firstConfiguredSeason() {
    return firstKeyOr(DataConfig::shareInstance()->getTreasureSeasonCfgs(), kCurrentSeason);
}

}  // namespace

TreasureSeasonData::TreasureSeasonData() : window_(ClockBack::Slide, kSeasonLength) {}

void TreasureSeasonData::checkNew() {
    const int level = playerLevel();
    // Older versions did not save the level at which a season opened.
    if (window_.begin > 0 && openLevel_ < 1) assign(openLevel_, level);
    if (getRemainSeconds() > 0 || checkFinished() || !window_.hasRestedFor(kSeasonPause)) return;
    if (level <= kTreasureSeasonUnlockLevel || (openLevel_ > 1 && level <= openLevel_ + kLevelsBetweenSeasons)) return;

    const TreasureSeasonCfg* cfg = DataConfig::shareInstance()->getTreasureSeasonCfg(kCurrentSeason);
    if (cfg && canStillEarn(cfg->getTotalMedals())) openNewTreasureSeason();
}

void TreasureSeasonData::openNewTreasureSeason() {
    openIndex_ = heldCount(openIndex_, 1);
    openLevel_ = playerLevel();
    seasonID_ = kCurrentSeason;
    levelID_ = medalCount_ = currentMedals_ = 0;
    window_.open();
    buyGoldenTicket_ = finished_ = false;
    autoPopReminder_ = true;
    claimedFree_.clear();
    claimedPro_.clear();
    dataChanged();
    TAManager::treasureSeason(TAEventSeason::create());
}

TreasureSeasonCfg* TreasureSeasonData::getTreasureSeasonCfg() const {
    return DataConfig::shareInstance()->getTreasureSeasonCfg(seasonID_);
}

const TreasureSeasonCfgCell* TreasureSeasonData::getCell(int level) const {
    const TreasureSeasonCfg* cfg = getTreasureSeasonCfg();
    return cfg ? cfg->getCfgData(level) : nullptr;
}

int TreasureSeasonData::getRemainSeconds() {
    if (window_.followClock()) dataChanged();
    return window_.remainSeconds();
}

bool TreasureSeasonData::checkFinished() {
    if (!window_.isSet() || getRemainSeconds() > 0 || finished_) return false;
    assign(finished_, getUnclimedRewardCount() == 0);
    return !finished_;
}

void TreasureSeasonData::setFinished() {
    // The claim paid the levels that the unspent medals reach too: they are spent, so that the marks are saved.
    while (levelID_ < reachableLevel()) medalCount_ -= getCell(++levelID_)->getMedals();
    for (int level = 0; level <= levelID_; ++level) {
        claimedFree_.insert(level);
        if (buyGoldenTicket_) claimedPro_.insert(level);
    }
    finished_ = true;
    dataChanged();
}

bool TreasureSeasonData::shouldAutoPopLevelUp() const {
    const int reachable = reachableLevel();
    for (int level = levelID_ + 1; level <= reachable; ++level) {
        if (buyGoldenTicket_ || !getRewards(level, false).empty()) return true;
    }
    return false;
}

void TreasureSeasonData::addNewMedal(int count) {
    newMedalCount_ = count;
    assign(medalCount_, heldCount(medalCount_, count));
}

int TreasureSeasonData::getRequiredMedals() const {
    if (!getTreasureSeasonCfg()) return 0;
    int required = -medalCount_;
    for (int level = levelID_ + 1; level <= kTreasureSeasonMaxLevelID; ++level) {
        if (const TreasureSeasonCfgCell* cell = getCell(level)) required += cell->getMedals();
    }
    return required;
}

bool TreasureSeasonData::isDoubleMedalEnabled() const {
    return seasonID_ == kFirstSeason;
}

int TreasureSeasonData::getNextLevelMedals() const {
    const TreasureSeasonCfgCell* next = getCell(getNextLevelID());
    return next ? next->getMedals() : 1;
}

int TreasureSeasonData::reachableLevel() const {
    int level = levelID_;
    for (int medals = medalCount_; level < kTreasureSeasonMaxLevelID; ++level) {
        const TreasureSeasonCfgCell* next = getCell(level + 1);
        if (!next || medals < next->getMedals()) break;
        medals -= next->getMedals();
    }
    return level;
}

bool TreasureSeasonData::onLevelUp() {
    const int needed = getNextLevelMedals();
    if (levelID_ >= kTreasureSeasonMaxLevelID || medalCount_ < needed) return false;
    medalCount_ -= needed;
    currentMedals_ = 0;
    ++levelID_;
    dataChanged();
    DataManager::saveUserData();
    TAManager::treasureSeason(TAEventSeason::create());
    return true;
}

void TreasureSeasonData::didPurchaseSuccess() {
    assign(buyGoldenTicket_, true);
    // A ticket that the store delivers only after its season is over still pays that season's golden cards: the hub's
    // claim of what the season left offers them, even when it has paid the free ones already.
    if (finished_ && window_.isSet() && getRemainSeconds() <= 0) assign(finished_, getUnclimedRewardCount() == 0);
    TAManager::treasureSeasonPurchase(TAEventSeason::create());
}

RewardList TreasureSeasonData::getRewards(int level, bool pro) const {
    const TreasureSeasonCfg* cfg = getTreasureSeasonCfg();
    return cfg ? cfg->getRewards(level, pro) : RewardList();
}

bool TreasureSeasonData::checkClaimReward(int level, bool pro) const {
    if (level > std::min(levelID_, kTreasureSeasonMaxLevelID)) return false;
    if ((pro && !buyGoldenTicket_) || isClaimReward(level, pro)) return false;
    return !getTreasureSeasonCfg() || !getRewards(level, pro).empty();
}

void TreasureSeasonData::claimReward(int level, bool pro) {
    if (!checkClaimReward(level, pro) || !getTreasureSeasonCfg()) return;
    DataManager::currentUser()->claimRewards(getRewards(level, pro), TACoinBonus::TreasureSeason, false);
    (pro ? claimedPro_ : claimedFree_).insert(level);
    dataChanged();
    DataManager::saveUserData();
}

std::vector<RewardList> TreasureSeasonData::unclaimedCards() const {
    std::vector<RewardList> cards;
    const int reachable = reachableLevel();
    for (int level = 0; level <= reachable; ++level) {
        if (!isClaimReward(level, false)) cards.push_back(getRewards(level, false));
        if (buyGoldenTicket_ && !isClaimReward(level, true)) cards.push_back(getRewards(level, true));
    }
    std::erase_if(cards, [](const RewardList& card) { return card.empty(); });
    return cards;
}

RewardList TreasureSeasonData::getUnclimedRewards() const {
    RewardList owed;
    for (const RewardList& card : unclaimedCards()) appendRewards(owed, card);
    return sortedByType(mergeRewards(owed));
}

void TreasureSeasonData::code(Fields& fields) {
    if (!fields.isReading() && window_.begin <= 0) return;
    if (fields.isReading()) seasonID_ = kFirstSeason;

    window_.code(fields, kCoderKey_StartTime, kCoderKey_EndTime, kCoderKey_ServerStartTime);
    boundedPositive(fields, kCoderKey_LevelID, levelID_, 0, kTreasureSeasonMaxLevelID);
    fields.count(kCoderKey_MedalCount, medalCount_, 0);
    fields.flag(kCoderKey_AutoPopReminder, autoPopReminder_);
    fields.count(kCoderKey_CurrentMedals, currentMedals_, 0);
    fields.flag(kCoderKey_Purchased, buyGoldenTicket_);
    codeClaims(fields, kCoderKey_ClaimRewards_1, claimedFree_);
    codeClaims(fields, kCoderKey_ClaimRewards_2, claimedPro_);
    const auto isSeason = [](int id) { return DataConfig::shareInstance()->getTreasureSeasonCfg(id) != nullptr; };
    fields.known(kCoderKey_SeasonID, seasonID_, isSeason, firstConfiguredSeason());
    fields.count(kCoderKey_OpenIndex, openIndex_);
    fields.flag(kCoderKey_Finished, finished_);
    fields.count(kCoderKey_OpenLevel, openLevel_);
    // The medals toward the next level are some of those won: more is no count that the game wrote.
    if (fields.isReading() && currentMedals_ > medalCount_) {
        fields.coder()->noteDamage(kCoderKey_CurrentMedals, "is above the medals won", std::to_string(medalCount_));
        currentMedals_ = medalCount_;
    }
}

// One character for each level reached: "010" when only level 1 has been claimed.
void TreasureSeasonData::codeClaims(Fields& fields, Fields::Key key, std::set<int>& claimed) const {
    std::string marks;
    for (int level = 0; level <= std::min(levelID_, kTreasureSeasonMaxLevelID); ++level)
        marks += claimed.contains(level) ? '1' : '0';
    fields.text(key, marks);
    if (!fields.isReading()) return;

    // The game writes a mark for each level reached, and no other: a mark beyond them, or one of another kind, claims
    // nothing. A level that is not saved is none reached beyond the first, which the game writes one mark for.
    const int reached = std::min(levelID_, kTreasureSeasonMaxLevelID) + 1;
    if (marks.find_first_not_of("01") != std::string::npos || (!marks.empty() && std::ssize(marks) != reached))
        fields.coder()->noteDamage(key, "holds marks of no level reached");
    claimed.clear();
    for (int level = 0; level < std::min<int>(reached, std::ssize(marks)); ++level) {
        if (marks[level] == '1') claimed.insert(level);
    }
}

}  // namespace plumvale
