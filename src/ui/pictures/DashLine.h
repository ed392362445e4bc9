#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/graphics/ShapeNode.h"

namespace plumvale {

/// A white dashed path whose dashes march along it. Lengths are in points; `stipple` is the gap, and the speed is in
/// percent of a dash and a gap each second.
class DashLine : public ShapeNode {
public:
    static DashLine* create(float lineWidth, float length, float stipple, float speed);
    static DashLine* create(Vec2 start, Vec2 end, float lineWidth, float length, float stipple, float speed);

    void addPath(Vec2 point) { path_.push_back(point); }
    /// It is drawn only while it runs.
    void startAnimation() { scheduleUpdate(); }
    void stopAnimation() { unscheduleUpdate(); }

    float getLength() const { return length_; }
    void setLength(float length) { length_ = length; }
    float getStipple() const { return stipple_; }
    void setStipple(float stipple) { stipple_ = stipple; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void update(float seconds) override;

private:
    /// `offset` is how far into a period the segment starts.
    void addDashes(Vec2 from, Vec2 to, float offset);

    std::vector<Vec2> path_;
    float lineWidth_ = 0;
    float length_ = 0;
    float stipple_ = 0;
    float speed_ = 0;
    float phase_ = 0;
};

}  // namespace plumvale
