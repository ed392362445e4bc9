#pragma once

#include "core/time/VTDate.h"
#include "core/values/VTDictionary.h"
#include "liveops/FeatureIds.h"

namespace plumvale {

/// What a holiday sale sells.
enum class HolidaySaleType {
    None = 0,
    Single = 1,
    Pair = 2,
    BuyAll = 3,  ///< Three bundles and a fourth product for all of them; any purchase ends the sale.
    OnePlusOne = 4,
    OnePlusTwo = 5,
    SamePrice = 6,  ///< Three bundles, each bought on its own.
};

/// One entry of the sales calendar. A date whose text is malformed is null.
class HolidaySaleCfg : public Object {
public:
    /// Null when one of the three dates is missing.
    static HolidaySaleCfg* createWithCfg(const VTDictionary* cfg) { return build<HolidaySaleCfg>(cfg); }
    bool init(const VTDictionary* cfg);

    /// The local midnight that begins the day "2026-12-25"; null for another form.
    static VTDate* parseDateFromString(std::string_view text);

    HolidaySaleType getHolidaySaleType() const { return holidaySaleType_; }
    HolidaySaleID getHolidaySaleID() const { return holidaySaleID_; }
    VTDate* getStartDate() const { return startDate_; }
    /// The midnight that ends the last day.
    VTDate* getEndDate() const { return endDate_; }
    VTDate* getHolidayDate() const { return holidayDate_; }
    const std::string& getHolidayName() const { return holidayName_; }

    bool isInPeriod(const VTDate& date) const {
        return startDate_ && endDate_ && date >= *startDate_ && date <= *endDate_;
    }

private:
    HolidaySaleType holidaySaleType_ = HolidaySaleType::None;
    HolidaySaleID holidaySaleID_ = HolidaySaleID::None;
    Retained<VTDate> startDate_;
    Retained<VTDate> endDate_;
    Retained<VTDate> holidayDate_;
    std::string holidayName_;
};

}  // namespace plumvale
