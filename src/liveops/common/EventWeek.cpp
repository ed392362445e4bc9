/*
 * Turns weekday numbers into event times, reading the clock afresh on each call.
 */
#include "liveops/common/EventWeek.h"

#include <cmath>

#include "core/time/VTDate.h"

namespace plumvale {

double midnightBefore(double time) {
    return std::floor(time) - secondsIntoDay(time);
}

double getEventStartTime(Weekday first, Weekday last) {
    const VTDate now;
    const auto today = static_cast<Weekday>(now.getWeekday());
    return first <= today && today <= last ? std::floor(now.getSecondsSince1970()) : kNoTime;
}

double getEventEndTime(Weekday last) {
    const VTDate now;
    // Adding seven keeps the remainder from going negative: a last day of Tuesday (2), asked on
    // Friday (5), is 4 days ahead.
    const int daysAhead = (static_cast<int>(last) - now.getWeekday() + kDaysPerWeek) % kDaysPerWeek;
    return midnightBefore(now.getSecondsSince1970()) + (daysAhead + 1) * kSecondsPerDay;
}

}  // namespace plumvale
