#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

/// The ready-made actions. Times are seconds. "To" actions read their start value when they begin.
namespace engine::act {

using List = std::vector<Retained<Action>>;

// Composition. Null members are left out, which makes optional steps easy.

Action* sequence(List members);
template <std::convertible_to<Action*>... Members>
Action* sequence(Members... members) {
    return sequence(List{static_cast<Action*>(members)...});
}

/// All at once; it lasts as long as its longest member.
Action* group(List members);
template <std::convertible_to<Action*>... Members>
Action* group(Members... members) {
    return group(List{static_cast<Action*>(members)...});
}

Action* repeat(int times, Action* action);
Action* forever(Action* action);

// Instants and waits

Action* delay(float seconds);
/// Capture a `Retained` to keep an object alive until the call.
Action* call(std::function<void()> function);
/// A delay, then a call.
Action* after(float seconds, std::function<void()> function);
Action* removeSelf();
Action* show();
Action* hide();
Action* place(Vec2 position);

// Movement. Moves on one node add up.

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// A cubic curve from where the node is.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// Jitters up to `strength` points on each axis, and ends where it began.
Action* shake(float seconds, float strength);

// Properties

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float x, float y);
/// Takes the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* resizeTo(float seconds, Size size);
/// Hands every value on the way to `apply`.
Action* tween(float seconds, float from, float to, std::function<void(float)> apply);

// Easings; see Easing.h for the curves.

Action* eased(std::function<float(float)> curve, Action* action);
Action* sineIn(Action* action);
Action* sineOut(Action* action);
Action* sineInOut(Action* action);
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* exponentialIn(Action* action);
Action* exponentialOut(Action* action);
Action* exponentialInOut(Action* action);
Action* backIn(Action* action);
Action* backOut(Action* action);
Action* backInOut(Action* action);
Action* elasticOut(Action* action, float period = 0.3f);
Action* bounceOut(Action* action);

}  // namespace engine::act
