#pragma once

#include <vector>

#include "app/save/FileConfig.h"
#include "app/save/FileRecord.h"
#include "liveops/Reward.h"
#include "liveops/common/TimeWindow.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

class IAPTransaction;

enum class EnergySaleType {
    None = 0,
    BuyAll = 1,      ///< Several products; buying any of them ends the sale.
    OnePlusOne = 2,  ///< One product, which comes with a free copy.
    OnePlusTwo = 3,
};

/// An hour's offer of energy, made when the player runs out. The three kinds take turns.
class MergeEnergySaleData : public Coded<FileRecord> {
public:
    MergeEnergySaleData() : Coded(FileConfig::kDataFileName_EnergySale) {}
    static MergeEnergySaleData* create() { return loadRecord<MergeEnergySaleData>(); }

    static constexpr int getSaleDuration() { return kSecondsPerHour; }

    /// Starts the next sale if one is due, and says whether it did.
    bool checkActive();
    void activeSale(EnergySaleType type);
    /// A sale outlasts its hour while a free copy is unclaimed.
    bool isActive();
    int getRemainSeconds() { return isActive() ? window_.remainSeconds() : 0; }
    /// Finishes a sale that is sold out or over, unless a free copy is unclaimed.
    bool checkFinished();
    EnergySaleType getEnergySaleType() const { return type_; }

    /// Once a day.
    bool canAutoShow() { return isActive() && !isToday(autoShowTime_); }
    void didAutoShow() { assign(autoShowTime_, deviceNow()); }

    const std::vector<IAPProductID>& getProductIDs() const { return productIDs_; }
    IAPProductID getFirstProductID() const { return productIDs_.empty() ? IAPProductID::None : productIDs_.front(); }
    const std::vector<IAPProductID>& getPurchasedProductIDs() const { return purchasedProductIDs_; }
    bool isProductPurchased(IAPProductID id) const;
    /// Ignores what is no energy-sale product.
    void onCompletedPurchase(const IAPTransaction* transaction);

    // The free copies. Whoever claims one credits it.

    bool canClaimFreeReward_1() const { return freeReward1_; }
    bool canClaimFreeReward_2() const { return freeReward2_; }
    bool hasUnclaimedRewards() const { return freeReward1_ || freeReward2_; }
    RewardList getUnclaimedRewards() const;
    void claimFreeReward_1() { leaveUnclaimed(false, freeReward2_); }
    void claimFreeReward_2() { leaveUnclaimed(freeReward1_, false); }
    void claimUnclaimedRewards() { leaveUnclaimed(false, false); }

private:
    void code(Fields& fields) override;
    void leaveUnclaimed(bool first, bool second);
    void bookPurchase(IAPProductID id);

    EnergySaleType type_ = EnergySaleType::None;
    TimeWindow window_{ClockBack::Restart, getSaleDuration()};
    double autoShowTime_ = kNoTime;
    std::vector<IAPProductID> productIDs_;
    std::vector<IAPProductID> purchasedProductIDs_;
    bool freeReward1_ = false;
    bool freeReward2_ = false;
    bool finished_ = false;
};

}  // namespace plumvale
