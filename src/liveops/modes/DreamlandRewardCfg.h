#pragma once

#include "liveops/Reward.h"

namespace plumvale {

/// One thing that a chest of the dream ladder may hold.
class DreamlandReward : public Object {
public:
    explicit DreamlandReward(const VTDictionary& cfg);

    /// The group of ladder steps that draws from this entry.
    int getRewardID() const { return rewardID_; }
    RewardType getRewardType() const { return rewardType_; }
    int getMinCount() const { return minCount_; }
    int getMaxCount() const { return maxCount_; }
    int getWeight() const { return weight_; }

    /// A reward with a round count from the range.
    Reward* drawReward() const;

private:
    int rewardID_;
    RewardType rewardType_;
    int minCount_;
    int maxCount_;
    int weight_;
};

/// All that the chests of the dream ladder may hold.
class DreamlandRewardCfg : public Object {
public:
    static constexpr int kChestCount = 3;

    explicit DreamlandRewardCfg(const VTArray& rows);
    static DreamlandRewardCfg* createWithCfg(const VTArray* rows) {
        return rows ? make<DreamlandRewardCfg>(*rows) : nullptr;
    }

    /// A reward for each chest, each from another entry of the group; fewer if the entries run out.
    RewardList getRandomRewards(int group) const;
    /// The most that any entry holds of each kind.
    RewardCounts mostOfEach() const;

private:
    std::vector<Retained<DreamlandReward>> entries_;
};

}  // namespace plumvale
