#pragma once

#include "app/DeviceTime.h"

// Events that are tied to days of the week, in the device's time zone. Times are whole seconds since 1970.

namespace plumvale {

constexpr int kDaysPerWeek = 7;
constexpr int kSecondsPerWeek = kDaysPerWeek * kSecondsPerDay;

enum class Weekday { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

/// The midnight that begins the day of `time`.
double midnightBefore(double time);

/// Now, if today is one of these days; otherwise `kNoTime`.
double getEventStartTime(Weekday first, Weekday last);
/// The midnight that ends this weekday: this week's, or next week's once it has passed.
double getEventEndTime(Weekday last);

}  // namespace plumvale
