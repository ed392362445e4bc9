#include "engine/action/Easing.h"

#include "engine/base/Geometry.h"

namespace engine::easing {
namespace {

/// The pull that makes a back curve swing a tenth past its end.
constexpr float kBackPull = 1.70158f;

float swingBack(float t, float pull) {
    return t * t * ((pull + 1) * t - pull);
}

/// Makes an in-out curve from an in curve.
template <class Curve>
float joined(float t, Curve in) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return joined(t, sineIn);
}

float powerIn(float t, float rate) {
    return std::pow(std::max(t, 0.f), rate);
}

float powerOut(float t, float rate) {
    return powerIn(t, 1 / rate);
}

float powerInOut(float t, float rate) {
    return joined(t, [rate](float half) { return powerIn(half, rate); });
}

float exponentialIn(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

float exponentialOut(float t) {
    return 1 - exponentialIn(1 - t);
}

float exponentialInOut(float t) {
    return joined(t, exponentialIn);
}

float backIn(float t) {
    return swingBack(t, kBackPull);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float backInOut(float t) {
    // Each half covers half the way, so it needs a stronger pull for the same swing.
    return joined(t, [](float half) { return swingBack(half, kBackPull * 1.525f); });
}

float elasticOut(float t, float period) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period);
}

float bounceOut(float t) {
    // A ball that lands after one unit of time and keeps half its speed at each of three bounces.
    constexpr float kUnits = 2.75f;
    float time = t * kUnits;
    if (time < 1) return time * time;
    time -= 1;
    float flight = 1;
    for (int bounce = 1; bounce < 3 && time > flight; ++bounce) {
        time -= flight;
        flight /= 2;
    }
    return 1 - time * (flight - time);
}

}  // namespace engine::easing
