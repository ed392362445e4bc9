#pragma once

#include <vector>

#include "ui/rewards/RewardNode.h"

namespace plumvale {

/// Lengths are in units.
struct RewardRowOptions {
    /// From one reward's centre to the next.
    float step = 300;
    float scale = 1;
    /// More rewards than this go on in further rows, each centred; zero is no limit.
    int perRow = 0;
    /// Between rows; zero is the same as `step`.
    float rowStep = 0;
    /// A wider row is scaled down to this.
    float fitWidth = 0;
    bool showCount = true;
};

/// Rewards side by side, in a node as large as their cells.
class RewardRow : public Node {
public:
    bool init(const RewardList& rewards, const RewardRowOptions& options);

    /// In the order of the rewards.
    const std::vector<RewardNode*>& getRewardNodes() const { return rewardNodes_; }
    /// Tells where each reward is on screen; a dialog's `collectRewardCallback` fits, and may be empty.
    void collect(const std::function<void(Vec2 worldPoint, Reward* reward)>& collector) const;

private:
    std::vector<RewardNode*> rewardNodes_;
};

/// `place(makeRewardRow(rewards, {.step = 260, .scale = 0.9f}), this, {kMid, 700});`
inline RewardRow* makeRewardRow(const RewardList& rewards, const RewardRowOptions& options = {}) {
    return build<RewardRow>(rewards, options);
}

/// Tells the counters of these rewards' kinds that they have changed.
void notifyRewardCounters(const RewardList& rewards);
/// Only the boosters', for when the other rewards are flown to their counters.
void notifyBoosterCounters(const RewardList& rewards);

}  // namespace plumvale
