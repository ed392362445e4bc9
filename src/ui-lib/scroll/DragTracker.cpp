/*
 * Keeps a short trail of timed finger positions and divides way by time at release to get a speed.
 */
#include "ui-lib/scroll/DragTracker.h"

#include <algorithm>

#include "engine/system/Clock.h"

namespace vantor2d {
namespace {

constexpr std::size_t kMostSamples = 10;
constexpr double kWindowSeconds = 0.1;
constexpr double kShortestSeconds = 0.001;

}  // namespace

DragTracker::DragTracker(const Touch& touch)
    : touchId_(touch.id()), start_{touch.location(), Clock::steady()}, samples_{start_} {}

Vec2 DragTracker::moveTo(Vec2 location) {
    hasMoved_ = true;
    const Vec2 delta = location - samples_.back().location;
    samples_.push_back({location, Clock::steady()});
    if (samples_.size() > kMostSamples) samples_.pop_front();
    return delta;
}

Vec2 DragTracker::releaseVelocity(Vec2 location) const {
    const double now = Clock::steady();
    const auto isRecent = [now](const Sample& sample) { return now - sample.time < kWindowSeconds; };
    // Stopping one before the end means the newest sample is used when none is recent: a finger
    // that rested 0.5 seconds without moving gives 0.
    const Sample& from = isRecent(start_) ? start_ : *std::find_if(samples_.begin(), samples_.end() - 1, isRecent);
    // The floor keeps a release in the same instant from dividing by zero.
    return (location - from.location) / static_cast<float>(std::max(now - from.time, kShortestSeconds));
}

}  // namespace vantor2d
