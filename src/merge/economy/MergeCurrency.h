#pragma once

#include "app/save/FileRecord.h"
#include "liveops/Reward.h"

namespace plumvale {

/// A currency of the merge game. Every rule reads the real count. While rewards are flying to the counter it shows a
/// second count, which catches up as each one lands.
class MergeCurrency : public Coded<TrackedRecord> {
public:
    int getNumReal() const { return numReal_; }
    int getDispalyNum() const { return isDisplayTemp_ ? numTemp_ : numReal_; }

    /// Holds the displayed count where it is. Call it, and `addDisplayRewardTemp`, before crediting the reward.
    void changeToDisplayTemp();
    void addDisplayRewardTemp(Reward* reward);
    /// The reward has landed. After the last one the counter shows the real count again.
    void finishDisplayRewardTemp(Reward* reward);
    /// Shows the real count at once, and forgets what is flying.
    void changeToDisplayReal();
    /// Adds to the displayed count only.
    virtual void rewardTemp(int amount) = 0;

protected:
    MergeCurrency(RewardType type, int startingCount) : numReal_(startingCount), numTemp_(startingCount), type_(type) {}

    bool isDisplayTemp() const { return isDisplayTemp_; }
    virtual void copyRealToTemp() { numTemp_ = numReal_; }

    int numReal_;
    int numTemp_;

private:
    RewardType type_;
    bool isDisplayTemp_ = false;
    RewardList displayRewardsTemp_;
};

}  // namespace plumvale
