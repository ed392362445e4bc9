#pragma once

#include "liveops/Reward.h"

namespace plumvale {

/// One pinata. It can be saved, because a party keeps the pinatas that it opened with.
class PinataPartyCfg : public Coded<VTCoding> {
public:
    PinataPartyCfg() = default;
    explicit PinataPartyCfg(const VTDictionary* cfg);
    static PinataPartyCfg* create(const VTDictionary* cfg) { return make<PinataPartyCfg>(cfg); }

    /// From 1.
    int getIndex() const { return index_; }
    /// The smashes that break it.
    int getTargetCount() const { return targetCount_; }
    const RewardList& getRewards() const { return rewards_; }

private:
    void code(Fields& fields) override;

    int index_ = 0;
    int targetCount_ = 0;
    RewardList rewards_;
};

}  // namespace plumvale
