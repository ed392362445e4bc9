#pragma once

#include "app/DeviceTime.h"

namespace plumvale {

/// A wait on the device clock, kept as the time at which it began. It never ticks: it is settled when it is read, and
/// starts afresh if the clock has been set back to before its beginning, or if it began on a clock that had lost its
/// time, which says nothing of how long ago that was.
struct ItemTimer {
    double begin = kNoTime;

    bool operator==(const ItemTimer&) const = default;
    bool isRunning() const { return begin > 0; }
    void start() { begin = deviceNow(); }
    void stop() { begin = kNoTime; }

    // A timer that is not running never runs out, and has nothing left.
    bool hasRunOut(int duration) { return isRunning() && elapsed() >= duration; }
    int remainSeconds(int duration);
    float remainPercentage(int duration);

private:
    double elapsed();
};

}  // namespace plumvale
