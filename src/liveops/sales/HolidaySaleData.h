#pragma once

#include "liveops/sales/BundleSale.h"
#include "liveops/sales/HolidaySaleCfg.h"

namespace plumvale {

class IAPTransaction;

/// The sale of the holiday that the calendar has reached. It runs for a week from when the player first sees it, and
/// saves itself at every change.
class HolidaySaleData : public BundleSale {
public:
    HolidaySaleData();
    static HolidaySaleData* create() { return loadRecord<HolidaySaleData>(); }

    using BundleSale::initWithCoder;
    /// Takes over a sale that an older version kept in the purchase record.
    void initWithCoder(HolidaySaleID id, double endTime, const VTArray* products, double autoShowTime);

    /// Opens the sale of today's period, unless that was the last one opened.
    void checkActive();
    void activeHolidaySale(HolidaySaleID id);
    /// Takes any completed purchase, and ignores those of other features.
    void onCompletedPurchase(IAPTransaction* transaction);

    HolidaySaleType getHolidaySaleType() const { return holidaySaleType_; }
    HolidaySaleID getHolidaySaleID() const { return holidaySaleID_; }

private:
    void code(Fields& fields) override;
    bool hasSale() const override { return holidaySaleID_ != HolidaySaleID::None; }
    SaleDeal getDeal() const override;
    void didChange() override;

    void setSale(HolidaySaleID id);

    HolidaySaleType holidaySaleType_ = HolidaySaleType::None;
    HolidaySaleID holidaySaleID_ = HolidaySaleID::None;
};

}  // namespace plumvale
