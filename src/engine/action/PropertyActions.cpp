/*
 * Changes scale, rotation, opacity or size over time, or hands the values to a function. Each
 * property struct says how to read and write one value; Change reads it at the start, asks its
 * goal function for the end value and blends between the two. Since both ends are fixed at the
 * start and each update writes the whole value, two such actions on the same property of a node
 * overwrite each other instead of adding up.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// A property is a value type with a way to read it from a node and to write it back.

struct Scale {
    using Value = Vec2;
    static Vec2 read(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
    static void write(Node& node, Vec2 value) { node.setScale(value); }
};

struct Rotation {
    using Value = float;
    static float read(const Node& node) { return node.getRotation(); }
    static void write(Node& node, float value) { node.setRotation(value); }
};

struct Opacity {
    using Value = float;
    static float read(const Node& node) { return static_cast<float>(node.getOpacity()); }
    // Only the written value is rounded. The blend runs on floats from a fixed start, so rounding
    // does not build up over a slow fade.
    static void write(Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); }
};

struct Extent {
    using Value = Vec2;
    static Vec2 read(const Node& node) { return {node.width(), node.height()}; }
    // The size travels as a Vec2 so that it can be blended in the same way as the scale.
    static void write(Node& node, Vec2 value) { node.setContentSize({value.x, value.y}); }
};

/// Takes a property from the value that it has at the start to `goal(thatValue)`.
template <class Property, class Goal>
class Change : public Action {
public:
    Change(float seconds, Goal goal) : Action(seconds), goal_(std::move(goal)) {}

private:
    void onStart() override {
        from_ = Property::read(*target());
        // The goal is worked out here and not at creation, so a relative change inside a sequence
        // builds on what the earlier steps left behind.
        to_ = goal_(from_);
    }

    void onUpdate(float progress) override {
        using std::lerp;
        // Floats use std::lerp, while for Vec2 the argument type leads to the overload that
        // belongs to it. An easing can pass a progress outside 0 to 1, and the value then
        // overshoots.
        Property::write(*target(), lerp(from_, to_, progress));
    }

    Goal goal_;
    typename Property::Value from_{};
    typename Property::Value to_{};
};

template <class Property, class Goal>
Action* change(float seconds, Goal goal) {
    return make<Change<Property, Goal>>(seconds, std::move(goal));
}

template <class Property>
Action* changeTo(float seconds, typename Property::Value value) {
    return change<Property>(seconds, [value](const auto&) { return value; });
}

class Tween : public Action {
public:
    Tween(float seconds, float from, float to, std::function<void(float)> apply)
        : Action(seconds), from_(from), to_(to), apply_(std::move(apply)) {}

private:
    // Leaves the node alone; only `apply` sees the values.
    void onUpdate(float progress) override { apply_(std::lerp(from_, to_, progress)); }

    float from_;
    float to_;
    std::function<void(float)> apply_;
};

}  // namespace

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y) {
    return changeTo<Scale>(seconds, {x, y});
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float x, float y) {
    // The factors multiply the starting scale: a factor of 2 on a scale of 1.5 ends at 3.
    return change<Scale>(seconds, [x, y](Vec2 from) { return Vec2(from.x * x, from.y * y); });
}

Action* rotateTo(float seconds, float degrees) {
    return change<Rotation>(seconds, [degrees](float from) {
        const float turn = degrees - from;
        // From 350 to 10 degrees the turn is -340, whose remainder is 20, so the goal becomes 370:
        // the same direction by the short way. The rotation can therefore end outside 0 to 360.
        return std::abs(turn) <= 180 ? degrees : from + std::remainder(turn, 360.f);
    });
}

Action* rotateBy(float seconds, float degrees) {
    // Not wrapped, so 720 degrees makes two full turns.
    return change<Rotation>(seconds, [degrees](float from) { return from + degrees; });
}

Action* fadeTo(float seconds, int opacity) {
    return changeTo<Opacity>(seconds, static_cast<float>(opacity));
}

Action* fadeIn(float seconds) {
    // Starts from the present opacity, so a node that is already opaque shows no change; set it to
    // 0 beforehand for a full fade.
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* resizeTo(float seconds, Size size) {
    return changeTo<Extent>(seconds, {size.width, size.height});
}

Action* tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return make<Tween>(seconds, from, to, std::move(apply));
}

}  // namespace engine::act
