#pragma once

#include "liveops/Reward.h"

namespace plumvale {

/// The reward ladder of the crown rush.
class VaridAridCfg : public Object {
public:
    explicit VaridAridCfg(const VTArray& rows);
    static VaridAridCfg* createWithCfg(const VTArray* rows) { return rows ? make<VaridAridCfg>(*rows) : nullptr; }

    RewardCounts getVaridAridReward(int step) const;

private:
    std::map<int, RewardCounts> steps_;
};

}  // namespace plumvale
