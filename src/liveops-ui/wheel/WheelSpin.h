#pragma once

#include <functional>

namespace plumvale {

constexpr int kWheelSegmentCount = 8;
constexpr float kWheelSegmentDegrees = 360.0f / kWheelSegmentCount;

/// One turn of a lucky wheel to a segment: it speeds up, cruises and slows down so that the segment stops under the
/// pointer at the top. The angle is a function of the time alone, so every frame rate ends on the same segment.
class WheelSpin {
public:
    static constexpr float kSpeedUpSeconds = 0.65f;
    static constexpr float kAcceleration = 800;
    static constexpr float kCruiseSpeed = 520;
    static constexpr float kDeceleration = 150;
    static constexpr float kSlowDownSeconds = kCruiseSpeed / kDeceleration;
    /// At least seven whole turns past the next whole one.
    static constexpr float kExtraTurns = 7;

    /// From the wheel's rotation now, in degrees clockwise, to `segment` at the top.
    static WheelSpin toSegment(float rotation, int segment);

    /// The degrees turned since the start, `seconds` into the spin; the whole distance from `duration()` on.
    float angleAt(float seconds) const;
    float distance() const { return distance_; }
    float duration() const { return kSpeedUpSeconds + cruiseSeconds_ + kSlowDownSeconds; }

    /// Brought back into 0..360, as a wheel stands between spins.
    static float settled(float rotation);

private:
    WheelSpin(float distance);

    float distance_;
    float cruiseSeconds_;
};

/// Draws segments until `accepts` takes one; -1 when it takes none.
int drawWheelSegment(const std::function<bool(int segment)>& accepts);

}  // namespace plumvale
