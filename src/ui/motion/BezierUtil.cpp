/*
 * Evaluates cubic curves and estimates their length by adding up straight chords between samples.
 */
#include "ui/motion/BezierUtil.h"

namespace plumvale {

Vec2 BezierUtil::pointAt(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float rest = 1 - t;
    return start * (rest * rest * rest) + control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) +
           end * (t * t * t);
}

float BezierUtil::getBezierLength(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    constexpr int kChords = 200;
    float length = 0;
    Vec2 previous = start;
    for (int chord = 1; chord <= kChords; ++chord) {
        const Vec2 point = pointAt(start, control1, control2, end, static_cast<float>(chord) / kChords);
        // `std::exchange` returns the old point while storing the new one, so each chord joins
        // neighbouring samples; cutting corners makes the sum fall slightly short on bends.
        length += std::exchange(previous, point).distanceTo(point);
    }
    return length;
}

}  // namespace plumvale
