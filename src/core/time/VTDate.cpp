/*
 * Keeps a time as seconds since 1970 and works out its local calendar fields on demand. Reading a
 * field fills the localTime_ cache, and setSeconds clears it, so a change to an existing date has
 * to go through there. The calendar setters run the other way: they fill a std::tm, which
 * setLocalTime turns back into seconds.
 */
#include "core/time/VTDate.h"

#include "core/archive/VTCoder.h"
#include "engine/base/Log.h"
#include "engine/system/Clock.h"

namespace vantor2d {
namespace {

constexpr std::string_view kCoderKeySeconds = "s";
constexpr double kMicrosecondsPerSecond = 1e6;

}  // namespace

// Rounds to whole microseconds: 12.3456789 becomes 12.345679.
VTDate::VTDate() : seconds_(std::round(Clock::wall() * kMicrosecondsPerSecond) / kMicrosecondsPerSecond) {}

VTDate VTDate::fromSecondsSince1970(double seconds) {
    VTDate date;
    // Needs no cache reset, because this new date has not loaded its fields yet.
    date.seconds_ = seconds;
    return date;
}

VTDate* VTDate::create(int year, int month, int day, int hour, int minute, int second) {
    VTDate* date = now();
    date->setDate(year, month, day, hour, minute, second);
    return date;
}

VTDate* VTDate::createWithSinceDate(const VTDate* date, double seconds) {
    return date ? make<VTDate>(*date + seconds) : now();
}

VTDate& VTDate::operator+=(double seconds) {
    addSeconds(seconds);
    return *this;
}

bool VTDate::isEqual(const VTDate* other) const {
    return other == this || (other && VTNumber::isDoubleEqual(seconds_, other->seconds_));
}

std::partial_ordering VTDate::operator<=>(const VTDate* other) const {
    if (!other) return std::partial_ordering::unordered;
    // isEqual decides first, so dates that == calls equal are neither earlier nor later.
    return isEqual(other) ? std::partial_ordering::equivalent : seconds_ <=> other->seconds_;
}

int VTDate::getWeekday() const {
    constexpr int kSunday = 7;
    // tm_wday runs from 0 for Sunday to 6 for Saturday, so only Sunday has to change.
    const int daysSinceSunday = loadTimestruct().tm_wday;
    return daysSinceSunday == 0 ? kSunday : daysSinceSunday;
}

const std::tm& VTDate::loadTimestruct() const {
    // A damaged save can hold any double; VTNumber clamps where a cast would be undefined.
    if (!localTime_) localTime_ = Clock::toLocal(VTNumber(seconds_).int64Value());
    return *localTime_;
}

bool VTDate::isSameDay(const VTDate* other) const {
    // Compares local calendar fields, not elapsed time: 23:59 and 00:01 are two minutes apart but
    // on different days.
    return other && getYear() == other->getYear() && getMonth() == other->getMonth() && getDay() == other->getDay();
}

void VTDate::setDate(int year, int month, int day, int hour, int minute, int second) {
    // std::tm counts months from 0 and years from 1900, so March 2024 goes in as 2 and 124.
    setLocalTime({.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - kYearOfTimestruct});
}

std::string VTDate::getString(StringFormat format) const {
    const std::string date = formatText("%04d-%02d-%02d", getYear(), getMonth(), getDay());
    const std::string time = formatText("%02d:%02d:%02d", getHour(), getMinute(), getSecond());
    if (format == kStringFormatDate) return date;
    if (format == kStringFormatTime) return time;
    return date + " " + time;
}

void VTDate::encodeWithCoder(VTCoder* coder) {
    coder->encodeDoubleForKey(seconds_, kCoderKeySeconds);
}

void VTDate::initWithCoder(VTCoder* coder) {
    setSeconds(coder->decodeDoubleForKey(kCoderKeySeconds, seconds_));
}

void VTDate::setSeconds(double seconds) {
    seconds_ = seconds;
    localTime_.reset();
}

void VTDate::setField(int std::tm::*field, int value) {
    // The other fields are kept, and the result may carry: day 31 set on a date in April gives 1
    // May.
    std::tm fields = loadTimestruct();
    fields.*field = value;
    setLocalTime(fields);
}

void VTDate::setLocalTime(std::tm fields) {
    // The new date may lie in the other season, so the calendar must decide about daylight saving.
    fields.tm_isdst = -1;
    // When the conversion yields nothing, the date keeps its old time.
    if (const auto seconds = Clock::fromLocal(fields)) setSeconds(static_cast<double>(*seconds));
}

}  // namespace vantor2d
