#pragma once

#include "core/Prelude.h"
#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace plumvale {

/// Flights that swing out and curve back to their target. They are drawn at random, so several from one place fan out,
/// and take between 0.8 and 1.5 seconds.
class ActionUtil {
public:
    /// For a node that stands at `from`: half a circle away from the target, an arc towards it, and a straight run.
    static Action* singleFlyAction2(Vec2 from, Vec2 to);
    /// A tighter flight of two half circles and a run.
    static Action* singleFlyAction(Vec2 from, Vec2 to);

    /// The inverse of the sine easing: steepest at both ends.
    static float arcSineEaseInOut(float t);
    /// Seconds for a distance in points across the board, from 0 up to 0.66 at 3000 units and beyond.
    static float flyTimeOfRowCol(float distance);
};

}  // namespace plumvale
