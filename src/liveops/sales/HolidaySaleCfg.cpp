/*
 * Reads one entry of the sales calendar and turns its date texts into midnights, refusing the
 * entry if one of the three is absent.
 */
#include "liveops/sales/HolidaySaleCfg.h"

#include "app/DeviceTime.h"
#include "liveops/common/Fields.h"

namespace plumvale {

bool HolidaySaleCfg::init(const VTDictionary* cfg) {
    const VTString* start = VTDictionary::tryToGetStringValue(cfg, "StartDate");
    const VTString* end = VTDictionary::tryToGetStringValue(cfg, "EndDate");
    const VTString* holiday = VTDictionary::tryToGetStringValue(cfg, "HolidayDate");
    if (!start || !end || !holiday) return false;

    holidaySaleType_ = static_cast<HolidaySaleType>(cfg->tryToGetIntValue("SaleType"));
    holidaySaleID_ = static_cast<HolidaySaleID>(cfg->tryToGetIntValue("ID"));
    startDate_ = parseDateFromString(start->getString());
    endDate_ = parseDateFromString(end->getString());
    // The configured end names the last day of the sale, so a day is added: an end on the 25th
    // becomes the midnight that begins the 26th.
    if (endDate_) endDate_->addSeconds(kSecondsPerDay);
    holidayDate_ = parseDateFromString(holiday->getString());
    holidayName_ = cfg->tryToGetText("HolidayName", std::string("未知"));
    return true;
}

VTDate* HolidaySaleCfg::parseDateFromString(std::string_view text) {
    const std::vector<int> parts = splitNumbers(text, "-");
    // Three numbers are required, so "2026-12" gives null.
    return parts.size() == 3 ? VTDate::create(parts[0], parts[1], parts[2], 0, 0, 0) : nullptr;
}

}  // namespace plumvale
