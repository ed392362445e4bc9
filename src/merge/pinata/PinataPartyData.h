#pragma once

#include <map>

#include "app/save/FileConfig.h"
#include "app/save/FileRecord.h"
#include "liveops/common/TimeWindow.h"
#include "merge/pinata/PinataPartyCfg.h"

namespace plumvale {

/// The merge game's weekly event, from Thursday to Sunday: orders pay bats, and bats smash a row of pinatas.
class PinataPartyData : public Coded<FileRecord> {
public:
    struct Smash {
        int count = 0;
        bool isCritical = false;
    };

    PinataPartyData() : Coded(FileConfig::kDataFileName_PinataPartyData) {}
    static PinataPartyData* create() { return loadRecord<PinataPartyData>(); }

    // The party.

    /// Starts one if it is due.
    void checkActive();
    void active(double begin, double end);
    /// A party whose time is over stays active until `didFinished`, so that what it owes can be paid.
    bool isActive();
    int getRemainSeconds() { return isActive() ? window_.remainSeconds() : 0; }
    bool isExpired() { return getRemainSeconds() == 0; }
    void didFinished() { assign(finished_, true); }
    /// Now on a party day; otherwise `kNoTime`.
    static double getEventStartTime();
    static double getEventEndTime();

    bool canAutoShowStart() { return !isExpired() && autoShowStart_; }
    void didAutoShowStart() { assign(autoShowStart_, false); }
    bool canAutoShowMain() { return !isExpired() && autoShowMain_; }
    void didAutoShowMain() { assign(autoShowMain_, false); }

    // Bats.

    int getBatCount() const { return batCount_; }
    /// A negative count adds nothing.
    void addBatCount(int count);
    /// Bats spent on one smash.
    int getSmashBoost() const { return smashBoost_; }
    void setSmashBoost(int boost);
    void switchSmashBoost();
    /// Lowers a boost that the bats no longer cover, and says whether they fell short.
    bool checkSmashBoost();
    /// Does nothing with too few bats.
    Smash smashPinata();

    // Pinatas.

    /// The current one, from 1.
    int getIndex() const { return index_; }
    int getPinataMaxCount() const { return static_cast<int>(pinatas_.size()); }
    PinataPartyCfg* getPinataPartyCfg(int index) const;
    int getPinataTargetCount() const;
    int getSmashCount() const { return smashCount_; }
    int getRemainTargetCount() const { return std::max(getPinataTargetCount() - smashCount_, 0); }
    bool canClaimReward() const { return smashCount_ >= getPinataTargetCount(); }
    /// Moves on to the next pinata, carrying spare smashes over. The caller credits the rewards.
    void didClaimReward();
    bool isClaimAllRewards() const { return index_ > getPinataMaxCount(); }
    /// What the remaining bats would reach without a critical smash.
    RewardList getUnclimedRewards() const;

private:
    void code(Fields& fields) override;
    void keepConfiguredPinatas(const VTCoder& coder);
    /// The index read, within the pinatas read with it.
    void holdIndexWithinPinatas(const VTCoder& coder);
    void holdSmashesWithinPinatas(const VTCoder& coder);

    TimeWindow window_{ClockBack::RewindWeeks};
    bool finished_ = false;
    int batCount_ = 0;
    int index_ = 0;
    int smashCount_ = 0;
    int smashBoost_ = 1;
    std::map<int, Retained<PinataPartyCfg>> pinatas_;
    bool autoShowStart_ = false;
    bool autoShowMain_ = false;
    /// When the party started.
    int townLevel_ = 0;
};

}  // namespace plumvale
