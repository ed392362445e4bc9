#pragma once

#include "liveops/common/EventWeek.h"
#include "liveops/sales/BundleSale.h"

namespace plumvale {

class IAPTransaction;

/// Every sale that opens is `Single`; a stored one may be any.
enum class WeekendSaleType { None = 0, Single = 1, BuyAll = 2, OnePlusOne = 3, OnePlusTwo = 4 };

/// One product from Friday to Sunday, in one of six designs. Its price tier rises after a weekend with a purchase and
/// falls after one without.
class WeekendSaleData : public BundleSale {
public:
    static constexpr Weekday kSaleStartDay = Weekday::Friday;
    static constexpr Weekday kSaleEndDay = Weekday::Sunday;
    static constexpr int kDesignCount = 6;

    WeekendSaleData();
    static WeekendSaleData* create() { return loadRecord<WeekendSaleData>(); }

    static double getSaleStartTime() { return getEventStartTime(kSaleStartDay, kSaleEndDay); }
    static double getSaleEndTime() { return getEventEndTime(kSaleEndDay); }
    static WeekendSaleType getSaleType(int saleID);

    /// Opens a sale if one is due.
    void checkActive();
    void activeSale(WeekendSaleType type, int saleID, double beginDate, double endDate);
    /// Takes any completed purchase, and ignores those of other features.
    void onCompletedPurchase(IAPTransaction* transaction);

    WeekendSaleType getWeekendSaleType() const { return weekendSaleType_; }
    /// The design, from 1.
    int getWeekendSaleID() const { return weekendSaleID_; }
    /// The highest tier at which the player is known to buy, and the tier on offer.
    int getPurchasedTier() const { return purchasedTier_; }
    int getDynamicTier() const { return dynamicTier_; }

private:
    void code(Fields& fields) override;
    void showOneDesign(const VTCoder& coder);
    bool hasSale() const override { return weekendSaleType_ != WeekendSaleType::None; }
    SaleDeal getDeal() const override;

    int drawSaleID();
    void updateTiers();
    void keepSettledWeekend();

    WeekendSaleType weekendSaleType_ = WeekendSaleType::None;
    int weekendSaleID_ = 0;
    /// The designs still to come before any is repeated.
    std::vector<int> randomSaleIDs_;
    int purchasedTier_ = 0;
    int dynamicTier_ = 0;
};

}  // namespace plumvale
