#pragma once

#include <compare>
#include <ctime>
#include <optional>
#include <string>

#include "core/archive/VTCoding.h"

namespace vantor2d {

/// A point in time, as seconds since 1970, with its calendar fields in the device's time zone. It never follows the
/// clock: the time is read once, when the date is made. It works as a plain value too: `VTDate().getDay()`.
class VTDate : public VTCoding {
public:
    enum StringFormat : int { kStringFormatDateTime, kStringFormatDate, kStringFormatTime };

    /// The wall clock.
    VTDate();
    /// The other's time; the wall clock for null.
    explicit VTDate(const VTDate* other) : VTDate(other ? *other : VTDate()) {}
    static VTDate fromSecondsSince1970(double seconds);

    static VTDate* now() { return make<VTDate>(); }
    static VTDate* create() { return now(); }
    static VTDate* create(int year, int month, int day, int hour, int minute, int second);
    static VTDate* createWithSecondsSinceNow(double seconds) { return make<VTDate>(VTDate() + seconds); }
    static VTDate* createWithSecondsSince1970(double seconds) { return make<VTDate>(fromSecondsSince1970(seconds)); }
    /// For a null date: the wall clock, without the offset.
    static VTDate* createWithSinceDate(const VTDate* date, double seconds);

    double getSecondsSince1970() const { return seconds_; }
    void addSeconds(double seconds) { setSeconds(seconds_ + seconds); }
    VTDate& operator+=(double seconds);
    VTDate operator+(double seconds) const { return fromSecondsSince1970(seconds_ + seconds); }
    /// Null counts as 1970.
    double timeIntervalSinceDate(const VTDate* other) const { return seconds_ - (other ? other->seconds_ : 0); }
    double operator-(const VTDate& other) const { return timeIntervalSinceDate(&other); }
    double operator-(const VTDate* other) const { return timeIntervalSinceDate(other); }

    /// Null is neither equal, earlier nor later.
    bool isEqual(const VTDate* other) const;
    bool isEqual(const VTDate& other) const { return isEqual(&other); }
    bool operator==(const VTDate* other) const { return isEqual(other); }
    bool operator==(const VTDate& other) const { return isEqual(other); }
    std::partial_ordering operator<=>(const VTDate* other) const;
    std::partial_ordering operator<=>(const VTDate& other) const { return *this <=> &other; }

    int getYear() const { return loadTimestruct().tm_year + kYearOfTimestruct; }
    /// 1 to 12.
    int getMonth() const { return loadTimestruct().tm_mon + 1; }
    int getDay() const { return loadTimestruct().tm_mday; }
    int getHour() const { return loadTimestruct().tm_hour; }
    int getMinute() const { return loadTimestruct().tm_min; }
    int getSecond() const { return loadTimestruct().tm_sec; }
    /// 1 is Monday, 7 is Sunday.
    int getWeekday() const;
    const std::tm& loadTimestruct() const;
    bool isSameDay(const VTDate* other) const;
    bool isSameDay(const VTDate& other) const { return isSameDay(&other); }

    /// Fields out of range carry over (32 January is 1 February). Any fraction of a second is lost.
    void setDate(int year, int month, int day, int hour, int minute, int second);
    void setYear(int year) { setField(&std::tm::tm_year, year - kYearOfTimestruct); }
    void setMonth(int month) { setField(&std::tm::tm_mon, month - 1); }
    void setDay(int day) { setField(&std::tm::tm_mday, day); }
    void setHour(int hour) { setField(&std::tm::tm_hour, hour); }
    void setMinute(int minute) { setField(&std::tm::tm_min, minute); }
    void setSecond(int second) { setField(&std::tm::tm_sec, second); }

    /// "2024-03-07 09:05:00", or one half of it.
    std::string getString(StringFormat format = kStringFormatDateTime) const;

    void encodeWithCoder(VTCoder* coder) override;
    void initWithCoder(VTCoder* coder) override;

private:
    static constexpr int kYearOfTimestruct = 1900;

    void setSeconds(double seconds);
    void setField(int std::tm::*field, int value);
    void setLocalTime(std::tm fields);

    double seconds_;
    mutable std::optional<std::tm> localTime_;
};

}  // namespace vantor2d
