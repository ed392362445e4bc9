/*
 * Builds rewards from text, configuration or a save, and draws concrete boosters for the random
 * kinds. One table ties types to their configuration names and descriptions, and also supplies
 * most of the types that a save may hold. Reading a save goes through `code`, which checks the
 * merge item last; `holdWithin` can then cut the result to what its place pays. A refused reward
 * is noted as damage on the coder and emptied, not removed.
 */
#include "liveops/Reward.h"

#include <algorithm>

#include "core/values/VTDictionary.h"
#include "core/values/VTRandom.h"
#include "liveops/common/SavedDomains.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Type[] = "1";
constexpr char kCoderKey_Count[] = "2";
constexpr char kCoderKey_ItemID[] = "3";
constexpr char kCoderKey_ItemLevel[] = "4";

constexpr int kBoostersPerGroup = 3;
constexpr int kPreBoosterPercent = 79;
constexpr int kMinutesPerHour = 60;

struct RewardNames {
    RewardType type;
    std::string_view config;  // Empty for the types that the configuration writes only as numbers.
    const char* description;
};

// Lookups by name and by type both search this table. A type without a row is refused when read
// from a save, unless `isRewardType` lists it by itself.
constexpr RewardNames kRewardNames[] = {
    {RewardType::Coins, "Coins", "金币"},
    {RewardType::Life, "Life", "生命"},
    {RewardType::UnlimitedLives, "UnlimitedLives", "无限生命"},
    {RewardType::Booster1, "Booster_1", "局外道具-3个特效"},
    {RewardType::Booster2, "Booster_2", "局外道具-彩色特效"},
    {RewardType::Booster3, "Booster_3", "局外道具-双倍蝴蝶"},
    {RewardType::Booster4, "Booster_4", "局内道具-锤子"},
    {RewardType::Booster5, "Booster_5", "局内道具-十字锤"},
    {RewardType::Booster6, "Booster_6", "局内道具-手套"},
    {RewardType::FiveMoves, "", "+5步数"},
    {RewardType::ThreeMoves, "", "+3步数"},
    {RewardType::UnlimitedBooster1, "UnlimitedBooster_1", "限时免费局外道具1"},
    {RewardType::UnlimitedBooster2, "UnlimitedBooster_2", "限时免费局外道具2"},
    {RewardType::UnlimitedBooster3, "UnlimitedBooster_3", "限时免费局外道具3"},
    {RewardType::RandomBooster, "RandomBooster", "随机道具"},
    {RewardType::RandomPreBooster, "RandomPreBooster", "随机局外道具"},
    {RewardType::RandomGameBooster, "RandomGameBooster", "随机局内道具"},
    {RewardType::MergeEnergy, "", "合成能量"},
    {RewardType::MergeCash, "", "合成钞票"},
    {RewardType::MergeItem, "", "合成棋子"},
    {RewardType::ValentineFrame, "", "情人节头像框"},
    {RewardType::HarvestFrame, "", "战令丰收赛季头像框"},
    {RewardType::HarvestAvatar, "", "战令丰收赛季赛季头像"},
};

// Shared by all rewards. While it is null, `refuseUnknownItem` lets every merge item through.
Reward::ItemExists itemExists = nullptr;

// Adds a drawn offset to the group's first type, so the numbers of a group must stay consecutive:
// 31 to 33 and 34 to 36.
RewardType randomBoosterFrom(RewardType first) {
    return static_cast<RewardType>(static_cast<int>(first) + VTRandom::randomInt(kBoostersPerGroup - 1));
}

}  // namespace

Reward::Reward(const std::string& text) {
    const auto pieces = VTString::componentsSeparatedByStringV(text, "_");
    if (pieces.size() < 2) return;
    type_ = static_cast<RewardType>(VTString::intValue(pieces[0]));
    count_ = VTString::intValue(pieces[1]);
    // "1_50" ends here as 50 coins. "403_2_7_1" goes on to item 7 at level 1, while a text of
    // three pieces keeps its type and count but ignores the third.
    if (pieces.size() < 4) return;
    itemID_ = VTString::intValue(pieces[2]);
    itemLevel_ = VTString::intValue(pieces[3]);
}

Reward* Reward::create(const std::string& text) {
    return text.empty() ? nullptr : make<Reward>(text);
}

Reward* Reward::create(const VTDictionary* cfg) {
    if (!cfg) return nullptr;
    return create(static_cast<RewardType>(cfg->tryToGetIntValue("Type")), cfg->tryToGetIntValue("Count"));
}

Reward* Reward::create(const Reward* other) {
    return other ? make<Reward>(*other) : nullptr;
}

RewardType Reward::parseRewardType(std::string_view name) {
    const auto* row = std::ranges::find(kRewardNames, name, &RewardNames::config);
    // The empty name has to be ruled out, because it would match the first row whose configuration
    // name is empty and return `FiveMoves`.
    return name.empty() || row == std::end(kRewardNames) ? RewardType::None : row->type;
}

RewardList Reward::parseRewards(std::string_view text) {
    RewardList rewards;
    for (const std::string& item : VTString::componentsSeparatedByStringV(text, ";")) {
        const Reward parsed(item);
        // A leading underscore means that the type is missing. Text too short to parse leaves the
        // count at 0 and is dropped by the same test. Only type and count are passed on, so any
        // item pieces are lost.
        if (!item.starts_with('_') && parsed.count_ > 0) rewards.push_back(create(parsed.type_, parsed.count_));
    }
    return rewards;
}

bool Reward::isRewardType(RewardType type) {
    using enum RewardType;
    // These three have no row in the table, yet are valid in a save.
    return listHolds(std::initializer_list<RewardType>{None, TownXP, PinataBat}, type) ||
           std::ranges::find(kRewardNames, type, &RewardNames::type) != std::end(kRewardNames);
}

void Reward::setItemExists(ItemExists exists) {
    itemExists = exists;
}

RewardType Reward::randomBoosterType() {
    // Draws 1 to 79 give a pre-booster and 80 to 100 a game booster, so the odds are 79 to 21.
    return VTRandom::randomIntBetween(1, 100) <= kPreBoosterPercent ? randomPreBoosterType() : randomGameBoosterType();
}

RewardType Reward::randomPreBoosterType() {
    return randomBoosterFrom(RewardType::Booster1);
}

RewardType Reward::randomGameBoosterType() {
    return randomBoosterFrom(RewardType::Booster4);
}

RewardType Reward::resolveType(RewardType type) {
    switch (type) {
        case RewardType::RandomBooster: return randomBoosterType();
        case RewardType::RandomPreBooster: return randomPreBoosterType();
        case RewardType::RandomGameBooster: return randomGameBoosterType();
        default: return type;
    }
}

std::string Reward::getRewardName(RewardType type) {
    const auto* row = std::ranges::find(kRewardNames, type, &RewardNames::type);
    return row == std::end(kRewardNames) ? "未知奖励" : row->description;
}

std::string Reward::getRewardInfo(RewardType type, int count) {
    const std::string name = getRewardName(type) + "x";
    // The count of a timed reward is in minutes: 45 prints as minutes and 120 as 2 hours.
    if (!isTimedReward(type)) return name + std::to_string(count);
    if (count < kMinutesPerHour) return name + std::to_string(count) + "分钟";
    return name + std::to_string(count / kMinutesPerHour) + "小时";
}

void Reward::code(Fields& fields) {
    fields.known(kCoderKey_Type, type_, isRewardType, RewardType::None, RewardType::None);
    boundedPositive(fields, kCoderKey_Count, count_, 0, kMostCount);
    fields.value(kCoderKey_ItemID, itemID_);
    fields.value(kCoderKey_ItemLevel, itemLevel_);
    // Has to follow the fields above, since the check needs the type, item and level already read.
    if (fields.isReading()) refuseUnknownItem(*fields.coder());
}

void Reward::holdWithin(const VTCoder& coder, const RewardCounts& most) {
    const auto found = most.find(type_);
    if (found == most.end()) {
        // An empty reward pays nothing, so it passes even where `most` has no entry for it.
        if (type_ == RewardType::None) return;
        coder.noteDamage(kCoderKey_Type, "names a reward that its place does not pay", "none");
        clear();
    } else if (count_ > found->second) {
        // The count is lowered first because the damage note quotes the new value. With a most of
        // 100, a saved 250 becomes 100 and is noted as above 100.
        count_ = found->second;
        coder.noteDamage(kCoderKey_Count, "is above " + std::to_string(count_), std::to_string(count_));
    }
}

void Reward::refuseUnknownItem(const VTCoder& coder) {
    if (type_ != RewardType::MergeItem || !itemExists || itemExists(itemID_, itemLevel_)) return;
    coder.noteDamage(kCoderKey_ItemID, "names an item that the game lacks", "none");
    clear();
}

// Resets the item as well as the type and count, so no trace of a refused merge item stays behind.
void Reward::clear() {
    type_ = RewardType::None;
    count_ = 0;
    itemID_ = 0;
    itemLevel_ = 0;
}

}  // namespace plumvale
