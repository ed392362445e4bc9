#pragma once

#include "app/save/FileRecord.h"
#include "liveops/Reward.h"
#include "liveops/common/TimeWindow.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

/// What a purchase in a sale brings besides the product.
enum class SaleDeal {
    Plain,
    BuyAll,      ///< It counts for every product of the sale.
    OnePlusOne,  ///< A free copy, to be claimed.
    OnePlusTwo,
};

/// For a sale whose own kinds are named after their deals: any other kind is plain.
template <class SaleType>
SaleDeal dealOf(SaleType type) {
    switch (type) {
        case SaleType::BuyAll: return SaleDeal::BuyAll;
        case SaleType::OnePlusOne: return SaleDeal::OnePlusOne;
        case SaleType::OnePlusTwo: return SaleDeal::OnePlusTwo;
        default: return SaleDeal::Plain;
    }
}

/// A few store products on offer for a while. The sale is finished once all are bought or its time is over, but never
/// while a free copy waits to be claimed. Claiming credits nothing: the screen that shows a reward pays it.
class BundleSale : public Coded<FileRecord> {
public:
    bool isActive();
    int getRemainSeconds() { return isActive() ? window_.remainSeconds() : 0; }
    bool isExpired() { return getRemainSeconds() < 1; }
    /// Finishes the sale if there is nothing left to wait for, and says whether it did.
    bool checkFinished();

    bool canAutoShow() { return isActive() && !isToday(autoShowTime_); }
    void didAutoShow();

    const std::vector<IAPProductID>& getProductIDs() const { return productIDs_; }
    IAPProductID getFirstProductID() const { return productIDs_.empty() ? IAPProductID::None : productIDs_.front(); }
    const std::vector<IAPProductID>& getPurchasedProductIDs() const { return purchasedProductIDs_; }
    bool isProductPurchased(IAPProductID product) const;
    int getPurchasedCount() const;

    bool canClaimFreeReward_1() const { return freeReward1_; }
    bool canClaimFreeReward_2() const { return freeReward2_; }
    bool hasUnclaimedRewards() const { return freeReward1_ || freeReward2_; }
    /// What the free copies that wait would pay together.
    RewardList getUnclaimedRewards() const;
    void claimFreeReward_1();
    void claimFreeReward_2();
    void claimUnclaimedRewards();

protected:
    BundleSale(SaveFile file, TimeWindow window) : Coded(std::move(file)), window_(window) {}

    /// Whether a sale has ever been opened.
    virtual bool hasSale() const = 0;
    virtual SaleDeal getDeal() const = 0;
    virtual void didChange() { dataChanged(); }

    /// Starts over with these products. Open the window first.
    void offer(std::vector<IAPProductID> products);
    /// A product that is not on offer, bought late from an earlier sale, is not recorded.
    void recordPurchase(IAPProductID product);
    /// Whether the device clock stands before the last sale began, as it does only when the player has set it back.
    /// A running sale never does: it follows the clock. A sale that begins further ahead than a set-back reaches was
    /// left there by a clock that ran ahead and came back, and the sales of the true dates are not held back for it.
    bool isClockBeforeSale() const {
        const double now = deviceNow();
        return window_.isSet() && now < window_.begin && !isFarAhead(window_.begin, now);
    }

    TimeWindow window_;
    double autoShowTime_ = kNoTime;
    std::vector<IAPProductID> productIDs_;
    std::vector<IAPProductID> purchasedProductIDs_;
    bool freeReward1_ = false;
    bool freeReward2_ = false;
    bool finished_ = false;

private:
    void markPurchased(IAPProductID product);
    void settle();
};

}  // namespace plumvale
