#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/events/VaridAridCfg.h"

namespace plumvale {

/// The crowns from one step to the next, and the last step.
constexpr int kVaridArid_Levels = 10;
constexpr int kVaridArid_Rewards = 7;

/// The crown rush: in a new player's first week every new level earns a crown, and every ten crowns a reward.
/// The week begins when the record is made, and never comes again.
class VaridAridData : public Coded<TrackedRecord> {
public:
    VaridAridData();

    int getVaridAridID() const { return varidAridID_; }
    void setVaridAridID(int id) { assign(varidAridID_, id); }
    VaridAridCfg* getVaridAridCfg() const;

    int getRemainSeconds();
    bool isEnable() { return getRemainSeconds() > 0 && !finished_; }
    /// True when the week is over and rewards are left to offer; with none left, it finishes the event.
    bool checkFinished();
    bool isFinished() const { return finished_; }
    void setFinished() { assign(finished_, true); }

    int getCrownCount() const { return crownCount_; }
    void setCrownCount(int count) { assign(crownCount_, count); }
    void addNewCrown(int count);
    /// The crowns of the last win, until the hub has flown them in.
    int getNewCrownCount() const { return newCrownCount_; }
    void clearNewCrownCount() { newCrownCount_ = 0; }

    /// Steps count from 0. One that the configuration lacks pays coins.
    RewardList getVaridAridReward(int step) const;
    bool isClaimedReward(int step) const;
    bool canClaimReward() const { return !unclaimedSteps().empty(); }
    /// The steps reached and not yet claimed.
    int getUnclaimedStepCount() const { return static_cast<int>(unclaimedSteps().size()); }
    /// Pays a reached step once, and saves.
    void claimedReward(int step);
    RewardList getUnclimedRewards() const;

private:
    void code(Fields& fields) override;
    void codeClaims(Fields& fields);
    std::vector<int> unclaimedSteps() const;

    int varidAridID_;
    int crownCount_ = 0;
    int newCrownCount_ = 0;
    TimeWindow window_;
    bool finished_ = false;
    std::map<int, bool> claimRewards_;
};

}  // namespace plumvale
