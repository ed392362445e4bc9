#pragma once

#include "app/DeviceTime.h"
#include "core/values/Counts.h"
#include "merge/MergeConstants.h"
#include "merge/economy/MergeCurrency.h"

namespace plumvale {

/// The energy that producers spend. It refills by the server's time only, so setting the clock gains nothing. Rewards
/// may take it above the maximum. It posts its event when it becomes full; after a spend the caller does.
class MergeEnergyData : public MergeCurrency {
public:
    MergeEnergyData() : MergeCurrency(RewardType::MergeEnergy, kEnergyMaxNum) {}

    static int getMaxNum() { return kEnergyMaxNum; }
    bool isFullReal() const { return numReal_ >= kEnergyMaxNum; }
    bool isFullTemp() const { return numTemp_ >= kEnergyMaxNum; }
    bool isDisplayFull() const { return getDispalyNum() >= kEnergyMaxNum; }
    bool isEmptyReal();
    /// Seconds until the counter's next point; 0 when it is full or the time is unknown.
    double getDisplayNextEnergyTime() const;

    /// Adds the points that have come back, or asks for the server's time if it is unknown.
    void updateEnergy();
    void updateEnergyReal();
    void updateEnergyTemp();

    /// False, and the real count stays, when there is too little or the amount is below 1.
    bool use(int amount);
    void reward(int amount, bool alsoDisplay, Credit credit = Credit::Play);
    void rewardTemp(int amount) override;
    void refill(bool alsoDisplay);

private:
    void code(Fields& fields) override;
    void copyRealToTemp() override;

    // When the point that is coming back began to.
    double coolBeginReal_ = kNoTime;
    double coolBeginTemp_ = kNoTime;
};

}  // namespace plumvale
