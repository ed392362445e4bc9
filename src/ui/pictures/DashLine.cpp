/*
 * Redraws a dashed polyline on each update, from a phase that time moves on. `update` turns the
 * phase into an offset within one period, a dash plus a gap, and carries that offset from segment
 * to segment, so the pattern runs unbroken round corners. A growing offset shifts the dashes
 * towards the path's first point.
 */
#include "ui/pictures/DashLine.h"

namespace plumvale {
namespace {

constexpr float kWholePeriod = 100;

}  // namespace

DashLine* DashLine::create(float lineWidth, float length, float stipple, float speed) {
    auto* line = make<DashLine>();
    line->lineWidth_ = lineWidth;
    line->length_ = length;
    line->stipple_ = stipple;
    line->speed_ = speed;
    return line;
}

DashLine* DashLine::create(Vec2 start, Vec2 end, float lineWidth, float length, float stipple, float speed) {
    DashLine* line = create(lineWidth, length, stipple, speed);
    line->path_ = {start, end};
    return line;
}

void DashLine::update(float seconds) {
    phase_ += speed_ * seconds;
    // `floor` also wraps a negative speed into range: a phase of -30 becomes 70.
    phase_ -= kWholePeriod * std::floor(phase_ / kWholePeriod);
    clear();
    const float period = length_ + stipple_;
    if (length_ <= 0 || period <= 0) return;

    float offset = phase_ / kWholePeriod * period;
    for (std::size_t i = 1; i < path_.size(); ++i) {
        addDashes(path_[i - 1], path_[i], offset);
        // With a period of 30, an offset of 10 and a segment of 50, the next segment starts at 60
        // mod 30 = 0.
        offset = std::fmod(offset + path_[i - 1].distanceTo(path_[i]), period);
    }
}

void DashLine::addDashes(Vec2 from, Vec2 to, float offset) {
    const float period = length_ + stipple_;
    const float distance = from.distanceTo(to);
    const Vec2 direction = (to - from).normalized();
    const int count = static_cast<int>(std::ceil((distance + offset) / period));
    for (int dash = 0; dash < count; ++dash) {
        // Clips the dash to the segment. With dashes of 20, gaps of 10 and an offset of 25, dash 0
        // would end at -5, so it is skipped, and dash 1 runs from 5 to 25.
        const float start = std::max(dash * period - offset, 0.f);
        const float end = std::min(dash * period - offset + length_, distance);
        if (start < end) addLine(from + direction * start, from + direction * end, lineWidth_);
    }
}

}  // namespace plumvale
