/*
 * Computes a wheel turn as a function of elapsed time. A spin fixes its whole distance from the
 * current rotation and the chosen segment, and the cruise takes whatever the constant speed-up and
 * slow-down leave over. Angles count from the start of the spin, so the starting rotation has to
 * be added back before the result is folded into one turn.
 */
#include "liveops-ui/wheel/WheelSpin.h"

#include <cmath>

#include "core/values/VTRandom.h"

namespace plumvale {
namespace {

constexpr float kSpeedUpDegrees =
    WheelSpin::kAcceleration * WheelSpin::kSpeedUpSeconds * WheelSpin::kSpeedUpSeconds / 2;
constexpr float kSlowDownDegrees = WheelSpin::kCruiseSpeed * WheelSpin::kCruiseSpeed / (2 * WheelSpin::kDeceleration);
constexpr float kWholeTurn = 360;

}  // namespace

WheelSpin::WheelSpin(float distance)
    : distance_(distance), cruiseSeconds_((distance - kSpeedUpDegrees - kSlowDownDegrees) / kCruiseSpeed) {}

WheelSpin WheelSpin::toSegment(float rotation, int segment) {
    // From rotation 90 to segment 2 the target is 360 + 2520 - 90 = 2790, so the wheel turns 2700
    // degrees.
    const float target = std::ceil(rotation / kWholeTurn) * kWholeTurn + kExtraTurns * kWholeTurn -
                         kWheelSegmentDegrees * static_cast<float>(segment);
    return WheelSpin(target - rotation);
}

float WheelSpin::angleAt(float seconds) const {
    if (seconds <= 0) return 0;
    if (seconds < kSpeedUpSeconds) return kAcceleration * seconds * seconds / 2;
    const float cruised = seconds - kSpeedUpSeconds;
    if (cruised < cruiseSeconds_) return kSpeedUpDegrees + kCruiseSpeed * cruised;
    const float slowed = cruised - cruiseSeconds_;
    // Returns the stored distance, so rounding in the formula below cannot shift the resting
    // angle.
    if (slowed >= kSlowDownSeconds) return distance_;
    return kSpeedUpDegrees + kCruiseSpeed * cruiseSeconds_ + kCruiseSpeed * slowed -
           kDeceleration * slowed * slowed / 2;
}

float WheelSpin::settled(float rotation) {
    // Rounding down also brings negative angles into range: -90 becomes 270.
    return rotation - std::floor(rotation / kWholeTurn) * kWholeTurn;
}

int drawWheelSegment(const std::function<bool(int segment)>& accepts) {
    // Without this pass, a predicate that takes nothing would keep the loop below drawing forever.
    bool any = false;
    for (int segment = 0; segment < kWheelSegmentCount; ++segment) any = any || accepts(segment);
    if (!any) return -1;
    for (;;) {
        const int segment = VTRandom::randomIntBetween(0, kWheelSegmentCount - 1);
        if (accepts(segment)) return segment;
    }
}

}  // namespace plumvale
