#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/common/Fields.h"
#include "merge/ItemIds.h"

namespace vantor2d {
class VTDictionary;
}

namespace plumvale {

/// What a reward pays. The numbers are stored in saves and configuration.
enum class RewardType {
    None = 0,
    Coins = 1,
    Life = 20,
    UnlimitedLives = 21,
    Booster1 = 31,  ///< Boosters 1 to 3 are chosen before a level, 4 to 6 are used in it.
    Booster2 = 32,
    Booster3 = 33,
    Booster4 = 34,
    Booster5 = 35,
    Booster6 = 36,
    FiveMoves = 37,
    ThreeMoves = 38,
    UnlimitedBooster1 = 41,
    UnlimitedBooster2 = 42,
    UnlimitedBooster3 = 43,
    RandomBooster = 100,  ///< The random kinds credit nothing: draw a booster for them first.
    RandomPreBooster = 200,
    RandomGameBooster = 300,
    MergeEnergy = 401,
    MergeCash = 402,
    MergeItem = 403,
    TownXP = 501,
    ValentineFrame = 1001,
    HarvestFrame = 1002,
    HarvestAvatar = 2001,
    /// Is added to the pinata party; no record credits it.
    PinataBat = 10001,
};

/// One of the six boosters, counted in pieces.
constexpr bool isBoosterReward(RewardType type) {
    return type >= RewardType::Booster1 && type <= RewardType::Booster6;
}

constexpr bool isUnlimitedBoosterReward(RewardType type) {
    return type >= RewardType::UnlimitedBooster1 && type <= RewardType::UnlimitedBooster3;
}

/// Whether the count is a number of minutes.
constexpr bool isTimedReward(RewardType type) {
    return type == RewardType::UnlimitedLives || isUnlimitedBoosterReward(type);
}

constexpr bool isRandomBoosterReward(RewardType type) {
    return type == RewardType::RandomBooster || type == RewardType::RandomPreBooster ||
           type == RewardType::RandomGameBooster;
}

/// The random kind that draws only boosters of the booster's group: the pre-boosters' (1 to 3) or the game boosters'.
constexpr RewardType groupDrawOf(RewardType booster) {
    return booster <= RewardType::Booster3 ? RewardType::RandomPreBooster : RewardType::RandomGameBooster;
}

/// Whether a booster is one that the random kind may draw: any booster, or one of its own group.
constexpr bool mayDraw(RewardType random, RewardType booster) {
    return isBoosterReward(booster) && (random == RewardType::RandomBooster || random == groupDrawOf(booster));
}

class Reward;
using RewardList = std::vector<Retained<Reward>>;
using RewardCounts = std::map<RewardType, int>;

/// So much of one thing. Every feature says what it pays with these; `UserData::addReward` credits them.
class Reward : public Coded<VTCoding> {
public:
    Reward() = default;
    Reward(RewardType type, int count, ItemID itemID = 0, ItemLevel itemLevel = 0)
        : type_(type), count_(count), itemID_(itemID), itemLevel_(itemLevel) {}
    /// "type_count" or "type_count_item_level". Anything shorter leaves the reward empty.
    explicit Reward(const std::string& text);

    static Reward* create() { return make<Reward>(); }
    static Reward* create(RewardType type, int count, ItemID itemID = 0, ItemLevel itemLevel = 0) {
        return make<Reward>(type, count, itemID, itemLevel);
    }
    /// Null for an empty text.
    static Reward* create(const std::string& text);
    /// From {"Type": n, "Count": n}; null for null.
    static Reward* create(const VTDictionary* cfg);
    /// A copy; null for null.
    static Reward* create(const Reward* other);

    /// The type that the configuration calls `name`, or `None`.
    static RewardType parseRewardType(std::string_view name);
    /// "type_count;type_count". It cannot hold merge items, and skips what is malformed or pays nothing.
    static RewardList parseRewards(std::string_view text);

    /// Every type that a reward may be of, those that no record credits among them.
    static bool isRewardType(RewardType type);

    /// Whether the merge game holds an item. The merge configuration sets it when it is loaded; until then a saved
    /// reward takes any item.
    using ItemExists = bool (*)(ItemID id, ItemLevel level);
    static void setItemExists(ItemExists exists);

    /// Mostly one of the boosters that are chosen before a level.
    static RewardType randomBoosterType();
    static RewardType randomPreBoosterType();
    static RewardType randomGameBoosterType();
    /// Draws a booster for a random kind; any other type stays itself.
    static RewardType resolveType(RewardType type);

    /// Descriptions for developers' dumps. Players never see them.
    static std::string getRewardName(RewardType type);
    static std::string getRewardInfo(RewardType type, int count);
    std::string getRewardName() const { return getRewardName(type_); }

    RewardType getType() const { return type_; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    ItemID getItemID() const { return itemID_; }
    void setItemID(ItemID itemID) { itemID_ = itemID; }
    ItemLevel getItemLevel() const { return itemLevel_; }
    void setItemLevel(ItemLevel itemLevel) { itemLevel_ = itemLevel; }

    /// Holds a reward read from `coder` to the most of its kind that `most` gives: more damages the record, and reads
    /// as that most; a kind that it lacks damages it, and the reward reads as none.
    void holdWithin(const VTCoder& coder, const RewardCounts& most);

private:
    void code(Fields& fields) override;
    /// A merge item that the game lacks is damage, and the reward reads as none, as one of a type that none has.
    void refuseUnknownItem(const VTCoder& coder);
    /// Pays nothing.
    void clear();

    RewardType type_ = RewardType::None;
    int count_ = 0;
    ItemID itemID_ = 0;
    ItemLevel itemLevel_ = 0;
};

}  // namespace plumvale
