#include "ui/motion/ActionUtil.h"

#include "app/config/DataConfig.h"
#include "core/values/VTRandom.h"
#include "engine/action/Actions.h"
#include "ui/layout/Units.h"
#include "ui/motion/MotionActions.h"

namespace plumvale {
namespace {

constexpr float kShortestFlight = 0.8f;
constexpr float kLongestFlight = 1.5f;

struct Circle {
    Vec2 center;
    float radius;
};

/// Half of one circle, a sweep along another, and a straight run.
struct Flight {
    Circle first;
    Circle second;
    float sweep;
    float runLength;
    /// 1 turns clockwise, -1 the other way.
    float sense;
};

float tile() {
    return DataConfig::shareInstance()->tileSize;
}

/// Anticlockwise.
Vec2 turned(Vec2 point, Vec2 pivot, float radians) {
    return pivot + Vec2::fromAngle((point - pivot).angle() + radians) * pivot.distanceTo(point);
}

/// A flight needs a direction, so a target on the very spot is moved by a hair.
Vec2 apartFrom(Vec2 from, Vec2 to) {
    const auto hair = [] { return VTRandom::randomBool() ? 0.1f : -0.1f; };
    return to == from ? to + Vec2{hair(), hair()} : to;
}

float senseOf(Vec2 from, Vec2 to) {
    return to.x < from.x ? 1 : -1;
}

/// The corner of a right angle over `from` and `to`, that lies `radians` anticlockwise of the line between them.
Vec2 rightAngleCorner(Vec2 from, Vec2 to, float radians) {
    return from + (turned(to, from, radians) - from) * std::cos(radians);
}

Action* fly(const Flight& flight, Vec2 to, float speed) {
    const float firstLength = flight.first.radius * kPi;
    const float secondLength = flight.second.radius * flight.sweep;
    const float length = firstLength + secondLength + flight.runLength;
    const float pace = std::clamp(length / speed, kShortestFlight, kLongestFlight) / length;
    return act::sequence(ArcByAction::create(firstLength * pace, flight.first.center, kPi * flight.sense),
                         ArcByAction::create(secondLength * pace, flight.second.center, flight.sweep * flight.sense),
                         act::moveTo(flight.runLength * pace, to));
}

/// The circle that takes over at `turn`, across the first from the start: a wider one, if the target leaves room.
Circle secondCircle(Vec2 from, Vec2 turn, Vec2 to, const Circle& first) {
    const Vec2 midway = (to + turn) / 2;
    const float toTarget = first.center.distanceTo(to);
    if (first.radius >= toTarget) return {midway, (first.radius + toTarget) / 2};

    const float extra = VTRandom::randomFloatBetween(first.radius / 2, first.radius);
    if (first.radius + extra >= midway.distanceTo(to)) return {midway, midway.distanceTo(to)};
    return {lerp(first.center, from, extra / first.radius), first.radius + extra};
}

}  // namespace

Action* ActionUtil::singleFlyAction2(Vec2 from, Vec2 to) {
    to = apartFrom(from, to);
    const float distance = from.distanceTo(to);
    const float sense = senseOf(from, to);
    const float tilt = toRadians(VTRandom::randomFloatBetween(-15, 15));
    const float radius = std::max(VTRandom::randomFloatBetween(distance / 5, distance / 4), 1.5f * tile());

    const Circle first{from + Vec2::fromAngle(tilt) * (radius * sense), radius};
    const Vec2 turn = first.center * 2 - from;
    const Circle second = secondCircle(from, turn, to, first);

    const float toCenter = to.distanceTo(second.center);
    const float tangentAngle = second.radius < toCenter ? std::asin(second.radius / toCenter) : kPi / 2;
    const Vec2 tangent = rightAngleCorner(to, second.center, -sense * tangentAngle);

    // Measured the way that the flight turns, which may be the long way round.
    const float anticlockwise = (tangent - second.center).angle() - (turn - second.center).angle();
    const float sweep = std::fmod(-sense * anticlockwise + 2 * kPi, 2 * kPi);
    return fly({first, second, sweep, tangent.distanceTo(to), sense}, to, units(2000));
}

Action* ActionUtil::singleFlyAction(Vec2 from, Vec2 to) {
    to = apartFrom(from, to);
    const float distance = from.distanceTo(to);
    const float sense = senseOf(from, to);
    const float flattest = distance <= 1.5f * tile() ? 10 : distance <= 2.5f * tile() ? 40 : 70;
    const Vec2 corner = rightAngleCorner(from, to, -sense * toRadians(VTRandom::randomFloatBetween(flattest, 80)));

    const float radius = std::max(from.distanceTo(corner), 1.75f * tile());
    const Circle first{from + (corner - from).normalized() * radius, radius};
    const Vec2 turn = first.center * 2 - from;
    const Circle second{(turn + corner) / 2, turn.distanceTo(corner) / 2};
    return fly({first, second, kPi, corner.distanceTo(to), sense}, to, units(1800));
}

float ActionUtil::arcSineEaseInOut(float t) {
    return std::acos(1 - 2 * std::clamp(t, 0.f, 1.f)) / kPi;
}

float ActionUtil::flyTimeOfRowCol(float distance) {
    constexpr float kLongest = 0.66f;
    return kLongest * arcSineEaseInOut(distance / units(3000));
}

}  // namespace plumvale
