/*
 * Wraps the engine's cubic curve actions, and offers the curve's own arithmetic to callers that
 * need a point or a length without running an action.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/action/Actions.h"

namespace plumvale {

/// Cubic curves, for things that fly.
class BezierUtil {
public:
    static Action* createBezierToAction(Vec2 control1, Vec2 control2, Vec2 end, float seconds) {
        return act::bezierTo(seconds, control1, control2, end);
    }
    static Action* createBezierByAction(Vec2 control1, Vec2 control2, Vec2 end, float seconds) {
        return act::bezierBy(seconds, control1, control2, end);
    }

    // `t` is not clamped: 0 gives `start`, 1 gives `end`.
    static Vec2 pointAt(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t);
    static float getBezierLength(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
};

}  // namespace plumvale
