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
    /// As configured, random boosters among them.
    const RewardList& getJackpot() const { return jackpot_; }

private:
    std::map<int, Retained<Reward>> slots_;
    RewardList jackpot_;
};

/// Holds a jackpot, saved as counts, to what a draw of `jackpot` pays: each kind to what it pays of that kind by name,
/// and the boosters beyond that to what its random boosters draw, one booster a draw, each of the kinds that its draw
/// takes from. False where the jackpot held more, or a count below one, which is left out.
bool holdToDrawn(RewardCounts& counts, const RewardList& jackpot);

}  // namespace plumvale
