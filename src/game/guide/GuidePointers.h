#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

// What a tutorial points with. Both run until they are removed, and need the guide's sheet.

/// A hand that shows a swap, over and over; `scale` matches a host that shows its content scaled.
Node* makeGuideHand(Vec2 from, Vec2 to, float scale = 1);
/// An arrow that bobs about a point.
Node* makeGuideArrow(Vec2 point);
/// All that the arrow covers as it bobs, in its parent's space.
Rect guideArrowReach(const Node& arrow);

}  // namespace plumvale
