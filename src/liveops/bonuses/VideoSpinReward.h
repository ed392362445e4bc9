#pragma once

#include "liveops/Reward.h"

namespace plumvale {

constexpr int kVideoSpinUnlockLevel = 15;

/// What the lucky wheel pays: a reward for each slot, and a jackpot.
class VideoSpinReward : public Object {
public:
    static constexpr int kSlotCount = 8;

    explicit VideoSpinReward(const VTArray& rows);
    static VideoSpinReward* createWithCfg(const VTArray* rows) { return rows ? make<VideoSpinReward>(*rows) : nullptr; }

    /// Slots count from 1. Null for an empty one.
    Reward* getSpinReward(int slot) const;
    /// Random boosters are drawn anew at each call.
    RewardList getJackpotRewards() const;
    /// The most of each kind that such a draw pays: a random booster may be any booster.
    RewardCounts getJackpotMost() const;

private:
    std::map<int, Retained<Reward>> slots_;
    RewardList jackpot_;
};

}  // namespace plumvale
