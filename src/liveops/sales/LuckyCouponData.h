#pragma once

#include "liveops/FeatureIds.h"
#include "liveops/sales/TimedOffer.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

class IAPTransaction;

constexpr int kCouponUnlockLevel = 75;

/// Two days in which one coin-store purchase brings extra coins. The next coupon is smaller after one that was used,
/// and larger after one that was not.
class LuckyCouponData : public TimedOffer {
public:
    LuckyCouponData();
    static LuckyCouponData* create() { return loadRecord<LuckyCouponData>(); }

    /// Opens a coupon if one is due.
    void checkActive();
    LuckyCouponType getCouponType() const { return couponType_; }
    /// The extra coins, in percent.
    int getCouponRate() const { return getCouponRate(couponType_); }
    static int getCouponRate(LuckyCouponType type);
    /// What so many bought coins become with a coupon, which may be `None`.
    static int raiseCoins(int coins, LuckyCouponType type);

    bool canAutoShow() const { return autoShow_; }
    void didAutoShow();

    /// A coin-store purchase has been asked of the store, under a coupon or under `None`. The coupon is noted with it,
    /// so that it counts even if it runs out in the meantime, and for the same order delivered again after a restart.
    /// The mark is that purchase's alone, and the store names no order until it answers: a later purchase of the
    /// product without a coupon takes away the mark that one left which was never answered.
    void beganPurchase(IAPProductID product, LuckyCouponType type);
    IAPProductID getPurchasingProductID() const { return purchasingProductID_; }
    LuckyCouponType getPurchasingCouponType() const { return purchasingCouponType_; }
    /// Any coin-store purchase uses up the last coupon, running or not.
    void onCompletedPurchase(IAPTransaction* transaction);
    /// A purchase that did not go through used no coupon: the next one of the product finds it only while it runs.
    void onFailedPurchase(IAPProductID product);

private:
    void code(Fields& fields) override;
    bool hasOffer() const override { return couponType_ != LuckyCouponType::None; }
    LuckyCouponType nextCouponType() const;
    /// Notes the coupon of the purchase that has begun: only `beganPurchase` knows when one has.
    void setPurchasing(IAPProductID product, LuckyCouponType type);
    void holdToTheCouponOffered(const VTCoder& coder);

    IAPProductID purchasingProductID_ = IAPProductID::None;
    LuckyCouponType purchasingCouponType_ = LuckyCouponType::None;
    LuckyCouponType couponType_ = LuckyCouponType::None;
    bool autoShow_ = false;
};

}  // namespace plumvale
