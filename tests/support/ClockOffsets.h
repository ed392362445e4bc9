#pragma once

#include <functional>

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

/// An event that opens once a week, on its opening day or any day after it up to Sunday.
struct WeeklyEvent {
    /// Lets it open if it is due, and says whether it is open.
    std::function<bool()> opens;
    std::function<void()> finish;
    /// Leaves the game in good order and comes back.
    std::function<void()> restart;
    /// From Monday to its opening day.
    int daysToOpening;
};

/// For each offset, on a device's clock that far from the server's: the event opened on a Saturday and finished opens
/// no other that weekend, even after a relaunch, and the next opens on its next opening day.
void expectOneEventAWeekOnEachClock(const WeeklyEvent& event);

}  // namespace plumvale
