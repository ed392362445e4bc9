#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/NextOpening.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/sales/EndlessSaleReward.h"

namespace plumvale {

constexpr int kEndlessSaleUnlockLevel = 45;

/// Which chain is sold, named for how many of its cells the dialog shows at once.
enum class EndlessSaleType { None = 0, SixCells = 1, ThreeCells = 2 };
/// Which art the dialog wears.
enum class EndlessSaleID { None = 0, SixCells = 101, ThreeCells = 201, ThreeCellsMay = 401 };

/// A chain of free and paid cells that runs to the end of the week, for the test group that has no endless treasure.
/// A running sale keeps its own copy of the chain.
class EndlessSaleData : public Coded<FileRecord> {
public:
    EndlessSaleData();
    static EndlessSaleData* create() { return loadRecord<EndlessSaleData>(); }

    /// Opens a sale if one is due, of the other type than the last.
    void checkActive();
    void active(EndlessSaleType type, EndlessSaleID id);
    /// A sale stays active past its end, until it is finished.
    bool isActive();
    int getRemainSeconds() { return isActive() ? window_.remainSeconds() : 0; }
    bool isExpired() { return getRemainSeconds() <= 0; }
    /// Finishes a sale whose time is over and that owes nothing.
    void checkFinished();
    void didFinished() { assign(finished_, true); }

    bool canAutoShow() { return isActive() && !isToday(autoShowTime_); }
    void didAutoShow() { assign(autoShowTime_, deviceNow()); }

    EndlessSaleType getEndlessSaleType() const { return endlessSaleType_; }
    EndlessSaleID getEndlessSaleID() const { return endlessSaleID_; }
    /// The cell to take next, from 1.
    int getIndex() const { return index_; }
    int getMaxIndex() const { return static_cast<int>(rewards_.size()); }
    EndlessSaleReward* getReward(int index) const;
    EndlessSaleReward* getCurrentReward() const { return getReward(index_); }
    void unlockReward(int index);

    /// One of the chain's products has been bought: it pays for the current cell.
    void didPurchased();
    /// Pays the current cell, opens the next and saves.
    void claimReward();
    /// What the player could have taken without paying more. Nothing for one who never bought.
    RewardList getUnclaimedRewards() const;

private:
    void code(Fields& fields) override;
    bool isDue();

    EndlessSaleType endlessSaleType_ = EndlessSaleType::None;
    EndlessSaleID endlessSaleID_ = EndlessSaleID::None;
    int index_ = 1;
    TimeWindow window_{ClockBack::RewindWeeks};
    NextOpening nextOpenDate_;
    std::map<int, Retained<EndlessSaleReward>> rewards_;
    bool finished_ = false;
    bool didPurchased_ = false;
    double autoShowTime_ = kNoTime;
};

}  // namespace plumvale
