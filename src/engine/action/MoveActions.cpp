/*
 * Moves nodes along paths or jitters them, without undoing what other actions do to the position.
 * Move is given a path function, and line, hops and curve supply the shapes. Both Move and Shake
 * remember where they last put the node and take a difference at the next update as movement by
 * someone else, which they keep.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/system/Random.h"

namespace engine::act {
namespace {

enum class Points { Absolute, Relative };

/// Moves a node along `path(from, progress)`, and keeps whatever else has moved it meanwhile.
template <class Path>
class Move : public Action {
public:
    Move(float seconds, Points points, Path path) : Action(seconds), points_(points), path_(std::move(path)) {}

private:
    void onStart() override {
        last_ = target()->getPosition();
        // An absolute path begins at the node's position, with no drift. A relative one begins at
        // zero, and the node's position becomes the drift that is added to each point.
        from_ = points_ == Points::Absolute ? last_ : Vec2();
        drift_ = last_ - from_;
    }

    void onUpdate(float progress) override {
        // Takes in what others moved since the last update. For a moveBy of (100, 0) from (10, 0)
        // that something else has pushed by 5, the drift is 15, and half of the way gives 50 + 15
        // = 65.
        drift_ += target()->getPosition() - last_;
        last_ = path_(from_, progress) + drift_;
        target()->setPosition(last_);
    }

    Points points_;
    Path path_;
    Vec2 from_;
    Vec2 last_;
    Vec2 drift_;
};

template <class Path>
Action* along(float seconds, Points points, Path path) {
    return make<Move<Path>>(seconds, points, std::move(path));
}

auto line(Vec2 to) {
    return [to](Vec2 from, float t) { return lerp(from, to, t); };
}

auto hops(Vec2 to, float height, int jumps) {
    return [=](Vec2 from, float t) {
        // Each jump is a parabola that peaks at `height` when phase is 0.5: with two jumps, t =
        // 0.25 is the top of the first. At t = 1 the phase wraps to 0, so the node lands on the
        // line.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
        return lerp(from, to, t) + Vec2(0, 4 * height * phase * (1 - phase));
    };
}

auto curve(Vec2 control1, Vec2 control2, Vec2 to) {
    return [=](Vec2 from, float t) {
        // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        const float u = 1 - t;
        return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
    };
}

class Shake : public Action {
public:
    Shake(float seconds, float strength) : Action(seconds), strength_(strength) {}

private:
    void onStart() override { offset_ = {}; }

    void onUpdate(float) override {
        Random& random = Random::shared();
        shiftTo({random.floatBetween(-strength_, strength_), random.floatBetween(-strength_, strength_)});
    }

    // Also runs when the shake is stopped early, so the node gives up its offset in that case too.
    void onStop() override { shiftTo({}); }

    void shiftTo(Vec2 offset) {
        // rest_ is the position without the jitter. It is read anew when there is no offset yet,
        // or when the node is not where the last shift left it: at rest (100, 50) with offset (3,
        // -2), a node found at (113, 48) gets the rest (110, 50).
        if (offset_ == Vec2() || target()->getPosition() != rest_ + offset_) rest_ = target()->getPosition() - offset_;
        offset_ = offset;
        target()->setPosition(rest_ + offset_);
    }

    float strength_;
    Vec2 rest_;
    Vec2 offset_;
};

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
    return along(seconds, Points::Absolute, line(position));
}

Action* moveBy(float seconds, Vec2 offset) {
    return along(seconds, Points::Relative, line(offset));
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return along(seconds, Points::Absolute, hops(position, height, jumps));
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return along(seconds, Points::Relative, hops(offset, height, jumps));
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return along(seconds, Points::Absolute, curve(control1, control2, end));
}

Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return along(seconds, Points::Relative, curve(control1, control2, end));
}

Action* shake(float seconds, float strength) {
    return make<Shake>(seconds, strength);
}

}  // namespace engine::act
