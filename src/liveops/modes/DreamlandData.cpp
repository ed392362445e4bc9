#include "liveops/modes/DreamlandData.h"

#include <algorithm>
#include <numeric>

#include "app/config/DataConfig.h"
#include "core/events/EventNames.h"
#include "engine/base/Log.h"
#include "engine/system/Random.h"
#include "liveops/common/Player.h"
#include "liveops/common/RewardLists.h"
#include "liveops/modes/DreamlandLevel.h"
#include "liveops/modes/DreamlandRewardCfg.h"
#include "liveops/modes/DreamlandStages.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_StartTime[] = "1";
constexpr char kCoderKey_EndTime[] = "2";
constexpr char kCoderKey_EnergyCount[] = "3";
constexpr char kCoderKey_EnergyRefillTime[] = "4";
constexpr char kCoderKey_CurrentLevelID[] = "5";
constexpr char kCoderKey_DidCostEnergy[] = "6";
constexpr char kCoderKey_PlayingGame[] = "7";
constexpr char kCoderKey_NextOpenTime[] = "8";
constexpr char kCoderKey_AutoPopReminder[] = "9";
constexpr char kCoderKey_Levels[] = "10";
constexpr char kCoderKey_Rewards[] = "11";
constexpr char kCoderKey_Finished[] = "12";
constexpr char kCoderKey_LevelFailed[] = "13";
constexpr char kCoderKey_LevelFinished[] = "14";
constexpr char kCoderKey_JackpotClaimed[] = "15";
constexpr char kCoderKey_OpenIndex[] = "16";
constexpr char kCoderKey_AutoPopHelpAlert[] = "17";
constexpr char kCoderKey_ServerNextOpenTime[] = "18";

constexpr int kEditionLength = 3 * kSecondsPerDay;
constexpr int kEditionPause = 4 * kSecondsPerDay;

// The level pack has three tiers of six levels, numbered from these. A ladder takes three of each.
constexpr int kTierFirstLevels[] = {101, 201, 301};
constexpr int kLevelsPerTier = 6;
constexpr int kStepsPerTier = 3;

}  // namespace

DreamlandData::DreamlandData()
    : EnergyMeter(kDreamlandEnergyMaxCount, kDreamlandEnergyTime, kCustomEvent_DreamlandEnergy),
      window_(kEditionLength, kEditionPause) {}

bool DreamlandData::checkNewDreamland() {
    if (playerLevel() <= kDreamlandLevelsUnlockLevel || getRemainSeconds() > 0 || !window_.isPauseOver()) return false;
    // A new edition empties the pot, so it waits until the hub has paid the last one.
    if (owesPot()) return false;
    openNewDreamland();
    return true;
}

void DreamlandData::openNewDreamland() {
    reset();
    initLevels();
    fillEnergy();
    openIndex_ = heldCount(openIndex_, 1);
    window_.open();
    autoPopReminder_ = autoPopHelpAlert_ = true;
    dataChanged();
}

int DreamlandData::getRemainSeconds() {
    if (window_.followClock()) dataChanged();
    return window_.remainSeconds();
}

bool DreamlandData::checkFinished() {
    if (!window_.isSet() || getRemainSeconds() > 0) return false;
    assign(finished_, !owesPot());
    return !finished_;
}

void DreamlandData::initLevels() {
    // Drawn once for the ladder: the next launch climbs the same one.
    dataChanged();
    levels_.clear();
    int step = 1;
    for (const int firstLevel : kTierFirstLevels) {
        std::array<int, kLevelsPerTier> tier;
        std::iota(tier.begin(), tier.end(), firstLevel);
        Random::shared().shuffle(tier);
        for (int i = 1; i <= kStepsPerTier; ++i, ++step)
            levels_[step] = DreamlandLevel::create(step, tier[kLevelsPerTier - i]);
    }
}

DreamlandLevel* DreamlandData::getLevelWithID(int step) {
    if (step < 1 || step > kDreamlandLevelCount) return nullptr;
    if (levels_.empty()) initLevels();
    Retained<DreamlandLevel>& level = levels_[step];
    if (!level) {
        level = DreamlandLevel::create(step, kTierFirstLevels[0]);
        dataChanged();
    }
    return level;
}

void DreamlandData::reset() {
    didCostEnergy_ = playingGame_ = levelFailed_ = levelFinished_ = jackpotClaimed_ = finished_ = false;
    currentLevelID_ = 1;
    levels_.clear();
    rewards_.clear();
    dataChanged();
}

int DreamlandData::getRewardCount(RewardType type) const {
    const auto entry = std::ranges::find(rewards_, type, &Reward::getType);
    return entry == rewards_.end() ? 0 : (*entry)->getCount();
}

void DreamlandData::addReward(Reward* reward) {
    if (reward) rewards_.push_back(reward);
    rewards_ = mergeRewards(rewards_);
    levelFinished_ = false;
    dataChanged();
}

void DreamlandData::code(Fields& fields) {
    window_.code(fields, kCoderKey_StartTime, kCoderKey_EndTime);
    fields.count(kCoderKey_EnergyCount, energyCount_);
    fields.positive(kCoderKey_EnergyRefillTime, energyRefillTime_);
    // One past the last step once the ladder is climbed.
    fields.bounded(kCoderKey_CurrentLevelID, currentLevelID_, 1, kDreamlandLevelCount + 1);
    fields.flag(kCoderKey_DidCostEnergy, didCostEnergy_);
    fields.flag(kCoderKey_PlayingGame, playingGame_);
    fields.positive(kCoderKey_NextOpenTime, window_.nextOpen.time);
    window_.nextOpen.codeOnServer(fields, kCoderKey_ServerNextOpenTime);
    fields.flag(kCoderKey_AutoPopReminder, autoPopReminder_);
    codeLadder(fields);
    codePot(fields);
    fields.flag(kCoderKey_Finished, finished_);
    fields.flag(kCoderKey_LevelFailed, levelFailed_);
    fields.flag(kCoderKey_LevelFinished, levelFinished_);
    fields.flag(kCoderKey_JackpotClaimed, jackpotClaimed_);
    fields.count(kCoderKey_OpenIndex, openIndex_, 0);
    fields.flag(kCoderKey_AutoPopHelpAlert, autoPopHelpAlert_);
    // Closing the game is no way out of a level that is going badly.
    if (fields.isReading() && (playingGame_ || levelFailed_)) reset();
}

// The pack level of each step: "103|101|106|..."
void DreamlandData::codeLadder(Fields& fields) {
    std::vector<int> packLevels;
    if (!levels_.empty()) {
        // A step that the ladder lacks is what `getLevelWithID` would make of it; encoding changes nothing.
        for (int step = 1; step <= kDreamlandLevelCount; ++step) {
            const auto level = levels_.find(step);
            packLevels.push_back(level != levels_.end() && level->second ? level->second->getLevelID()
                                                                         : kTierFirstLevels[0]);
        }
    }
    fields.joined(kCoderKey_Levels, packLevels, "|");
    if (!fields.isReading()) return;

    // A step beyond the ladder, or a level outside its step's tier other than the one that `getLevelWithID` gives a
    // step without one, is not ours: the step takes that one.
    levels_.clear();
    bool isLadder = std::ssize(packLevels) <= kDreamlandLevelCount;
    for (int step = 1; step <= std::min<int>(std::ssize(packLevels), kDreamlandLevelCount); ++step) {
        const int level = packLevels[step - 1];
        const int firstLevel = kTierFirstLevels[(step - 1) / kStepsPerTier];
        const bool inTier =
            level == kTierFirstLevels[0] || (level >= firstLevel && level < firstLevel + kLevelsPerTier);
        levels_[step] = DreamlandLevel::create(step, inTier ? level : kTierFirstLevels[0]);
        isLadder = isLadder && inTier;
    }
    if (!isLadder) fields.coder()->noteDamage(kCoderKey_Levels, "holds a level that the ladder lacks");
}

// "type:count|type:count"
void DreamlandData::codePot(Fields& fields) {
    std::string pot;
    for (const Reward* reward : rewards_) {
        pot += formatText("%s%d:%d", pot.empty() ? "" : "|", static_cast<int>(reward->getType()), reward->getCount());
    }
    fields.text(kCoderKey_Rewards, pot);
    if (!fields.isReading()) return;

    rewards_.clear();
    // Each step's chest pays one gift, and the ladder climbed its jackpot: the pot holds no more of a kind than every
    // step's best chest of it and the jackpot. Without the chests' table, a gift reads as it stands.
    const DreamlandRewardCfg* chests = DataConfig::shareInstance()->getDreamlandRewardCfg();
    RewardCounts most = chests ? chests->mostOfEach() : RewardCounts{};
    for (auto& [kind, count] : most) count *= kDreamlandLevelCount;
    if (chests) most[RewardType::Coins] += kDreamlandJackpotCoins;
    const auto take = [&](const std::vector<int>& parts) {
        const auto type = static_cast<RewardType>(parts[0]);
        if (!Reward::isRewardType(type) || parts[1] < 0 || parts[1] > kMostCount) return false;
        const auto kind = most.find(type);
        if (chests && (kind == most.end() || parts[1] > kind->second)) return false;
        rewards_.push_back(Reward::create(type, parts[1]));
        return true;
    };
    takeWholeEntries(*fields.coder(), kCoderKey_Rewards, pot, {"|", ":", 2}, take,
                     "holds a gift that the game cannot give");
}

}  // namespace plumvale
