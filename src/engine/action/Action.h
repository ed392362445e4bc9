#pragma once

#include <limits>

#include "engine/base/Object.h"

namespace engine {

class Node;

constexpr int kNoTag = -1;

/// Something that a node does over time. To define one, pass a duration and override `onStart` and `onUpdate`; an
/// endless one overrides `onSeek`. The ready-made ones are in `act::`. An action runs on one node at a time.
class Action : public Object {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();
    /// Times this close count as equal, so that rounding never costs a step.
    static constexpr double kTolerance = 1e-5;

    explicit Action(double seconds = 0) { setDuration(seconds); }

    double duration() const { return duration_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The node that it runs on; null before the start and after the stop.
    Node* target() const { return target_; }

    // For whoever drives an action: its node, or a wrapper.

    void start(Node& target);
    /// Shows the state `seconds` after the start. Easings can overshoot either end.
    void seek(double seconds) { onSeek(seconds); }
    /// Does nothing unless it was started.
    void stop();
    /// An action can override this to end before its duration, when it runs directly on a node.
    virtual bool isDoneAt(double seconds) const { return seconds >= duration_ - kTolerance; }

protected:
    void setDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }

    virtual void onStart() {}
    /// `progress` runs from 0 to exactly 1.
    virtual void onUpdate(float /*progress*/) {}
    virtual void onSeek(double seconds) { onUpdate(duration_ > 0 ? static_cast<float>(seconds / duration_) : 1); }
    virtual void onStop() {}

private:
    double duration_ = 0;
    Node* target_ = nullptr;
    int tag_ = kNoTag;
};

}  // namespace engine
