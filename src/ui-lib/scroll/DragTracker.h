#pragma once

#include <deque>

#include "core/Prelude.h"
#include "engine/input/Listener.h"

namespace vantor2d {

/// Follows one dragging finger, and remembers enough of its way to tell how fast it was let go.
class DragTracker {
public:
    explicit DragTracker(const Touch& touch);

    bool follows(const Touch& touch) const { return touch.id() == touchId_; }
    bool hasMoved() const { return hasMoved_; }
    /// Returns the way since the last move.
    Vec2 moveTo(Vec2 location);
    /// Points a second, over the last tenth of a second.
    Vec2 releaseVelocity(Vec2 location) const;

private:
    struct Sample {
        Vec2 location;
        double time;
    };

    int touchId_;
    bool hasMoved_ = false;
    Sample start_;
    std::deque<Sample> samples_;
};

}  // namespace vantor2d
