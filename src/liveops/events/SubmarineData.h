#pragma once

#include "app/save/FileRecord.h"
#include "core/events/Subscription.h"
#include "liveops/Reward.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/events/SubmarineRewardCfg.h"

namespace plumvale {

constexpr int kSubmarineVideoUnlockLevel = 30;

/// The submarine tower: each rewarded video raises the submarine a stage and pays coins. It starts over every day.
class SubmarineData : public Coded<FileRecord> {
public:
    SubmarineData();
    static SubmarineData* create() { return loadRecord<SubmarineData>(); }

    /// The midnights that begin and end today.
    static double calBeginTime();
    static double calEndTime() { return calBeginTime() + kSecondsPerDay; }

    /// Opens today's event if it is due.
    void checkActive();
    /// False while the clock stands before the day, which the tower waits for with its stage kept.
    bool isActive();
    int getRemainSeconds() { return isActive() ? window_.remainSeconds() : 0; }

    bool canAutoShow() { return isActive() && !isToday(autoShowTime_); }
    void didAutoShow() { assign(autoShowTime_, deviceNow()); }

    int getCurrentStage() const { return currentStage_; }
    int getMaxStage() const { return kStageCount; }
    bool isTotalCollected() const { return currentStage_ >= kStageCount; }
    SubmarineRewardCfg* getSubmarineRewardCfg() const;
    int getCoins(int stage) const;
    int getTotalCoins() const;

    /// The seconds between two videos, which remote configuration may change.
    int getVideoCD() const { return videoCD_; }
    void updateVideoCD();
    int getVideoRemainSeconds();
    /// Rises a stage and pays it, leaving the counter for the caller to animate. Null at the top.
    Reward* onVideoAdDidCompleted();

private:
    static constexpr int kStageCount = 20;
    static constexpr int kDefaultVideoCD = 120;

    void code(Fields& fields) override;
    bool isNextDayDue() const;

    TimeWindow window_{ClockBack::Stay};
    double autoShowTime_ = kNoTime;
    int currentStage_ = 0;
    bool finished_ = false;
    double videoWatchTime_ = kNoTime;
    int videoCD_ = kDefaultVideoCD;
    Subscription remoteUpdates_;
};

}  // namespace plumvale
