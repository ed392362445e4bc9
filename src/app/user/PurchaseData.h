#pragma once

#include <vector>

#include "app/DeviceTime.h"
#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

class HolidaySaleData;
class IAPProduct;
class IAPTransaction;
class LuckyCouponData;
class PlayOnOfferData;
class WeekendSaleData;

/// What the player's spending says about them, their personal special offer, and the sales that depend on it.
/// The one measure of spending is the highest price that they ever paid.
class PurchaseData : public Coded<TrackedRecord> {
public:
    void onCompletedPurchase(IAPTransaction* transaction);
    float getMaxPaidUSD() const { return maxPaidUSD_; }
    bool isPaid() const;
    void reset() { assign(maxPaidUSD_, 0); }

    /// The product whose purchase is under way. Not saved.
    IAPProduct* getPurchasingProduct() const { return purchasingProduct_; }
    void setPurchasingProduct(IAPProduct* product);

    /// The two bundles just above what the player has paid so far, and the coin packs that go with them.
    std::vector<IAPProductID> getFeaturedCoinsBundles() const;
    std::vector<IAPProductID> getFeaturedCoins() const;

    /// Starts an offer of one day unless one is running.
    bool checkNewSpecialOffer();
    /// `None` when there is no offer or it was bought.
    IAPProductID getSpecialOfferProductID() const { return specialOfferProductID_; }
    /// When the offer ends.
    double getSpecialOfferTime() const { return specialOfferTime_; }
    int getSpecialOfferRemainSeconds();
    void didPurchaseSpecialOffer() { assign(specialOfferProductID_, IAPProductID::None); }
    /// At most once a day while an offer runs.
    bool shouldReminderSpecialOffer();
    void didReminderSpecialOffer() { assign(reminderSpecialOfferTime_, deviceNow()); }

    // These have files of their own and are loaded on first use.
    LuckyCouponData* getLuckyCouponData();
    HolidaySaleData* getHolidaySaleData();
    PlayOnOfferData* getPlayOnOfferData();
    WeekendSaleData* getWeekendSaleData();
    void saveExtraFiles();

private:
    void code(Fields& fields) override;

    void adoptLegacyHolidaySale(const VTCoder& coder);
    /// The first of a run of products that costs more than the player ever paid, or else the last.
    IAPProductID firstDearerTier(IAPProductID first, IAPProductID last) const;

    float maxPaidUSD_ = 0;
    Retained<IAPProduct> purchasingProduct_;
    IAPProductID specialOfferProductID_ = IAPProductID::None;
    double specialOfferTime_ = kNoTime;
    double reminderSpecialOfferTime_ = kNoTime;

    Retained<LuckyCouponData> luckyCouponData_;
    Retained<HolidaySaleData> holidaySaleData_;
    Retained<PlayOnOfferData> playOnOfferData_;
    Retained<WeekendSaleData> weekendSaleData_;
};

}  // namespace plumvale
