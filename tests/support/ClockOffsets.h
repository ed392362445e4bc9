#pragma once

#include "app/DeviceTime.h"

namespace plumvale {

/// How far a device's clock stands from the server's. Years are whole weeks, so that the weekdays stay. The slow come
/// first: a device that turns slow by years after opening something is one whose clock was set back, and that waits.
struct ClockOffset {
    const char* name;
    double fast;
};

constexpr double kYearsOfWeeks = 1043.0 * 7 * kSecondsPerDay;

constexpr ClockOffset kClockOffsets[] = {
    {"years slow", -kYearsOfWeeks},
    {"an hour slow", -kSecondsPerHour},
    {"20 minutes slow", -20 * kSecondsPerMinute},
    {"20 minutes fast", 20 * kSecondsPerMinute},
    {"an hour fast", kSecondsPerHour},
    {"years fast", kYearsOfWeeks},
};

}  // namespace plumvale
