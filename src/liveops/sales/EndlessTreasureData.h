#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/sales/EndlessTreasureReward.h"

namespace plumvale {

constexpr int kEndlessTreasureUnlockLevel = 45;

/// Five days in which the player works along a chain of free and paid treasures. Claiming credits nothing: the screen
/// that shows a reward pays it.
class EndlessTreasureData : public Coded<FileRecord> {
public:
    static constexpr int kStepCount = 50;
    static constexpr int kVisibleSteps = 6;

    EndlessTreasureData();
    static EndlessTreasureData* create() { return loadRecord<EndlessTreasureData>(); }

    /// Opens an edition if one is due, and says whether it did.
    bool checkNew();
    void openNew();
    int getOpenIndex() const { return openIndex_; }
    int getRemainSeconds();
    bool isEnable() { return getRemainSeconds() > 0 && !finished_; }
    /// True when the time is over and what is left should be offered; `markFinished` then closes the edition.
    bool checkFinished();
    void markFinished() { assign(finished_, true); }

    bool shouldAutoPopReminder() const { return autoPopReminder_; }
    void didAutoPopReminder() { assign(autoPopReminder_, false); }

    /// The step to claim next, from 1.
    int getRewardID() const { return rewardID_; }
    EndlessTreasureReward* getReward(int id) const;
    EndlessTreasureReward* getCurrentReward() const { return getReward(rewardID_); }
    /// The last step on the screen.
    EndlessTreasureReward* getLastReward() const { return getReward(rewardID_ + kVisibleSteps - 1); }

    /// One of the chain's products has been bought: it pays for the current step of an edition not yet closed, also
    /// once its time has run out.
    void didPurchased();
    void claimReward();
    /// What the player could have taken without paying more. Nothing for one who hardly began.
    RewardList getUnclaimedRewards() const;

    /// Reports a claimed step, or with 0 the opening.
    void event(int treasureID) const;

private:
    void code(Fields& fields) override;
    void initRewards();
    void writePurchases(VTCoder& coder) const;
    void readSteps(const VTCoder& coder);

    int openIndex_ = 0;
    int rewardID_ = 1;
    RecurringWindow window_;
    int nextOpenLevel_ = kEndlessTreasureUnlockLevel;
    bool finished_ = false;
    bool autoPopReminder_ = false;
    std::map<int, Retained<EndlessTreasureReward>> rewards_;
};

}  // namespace plumvale
