#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// Where a dialog's counter of coins or boosters hangs at the top of the screen. Lengths are in units.
struct CornerCounter {
    /// From the middle of the screen.
    float x;
    /// Below the safe top edge, or below the bar that the screen has at its top, while it is shown, and above the
    /// screen while it is hidden.
    float margin;
    /// In the world, in points: the foot of the screen's bar, such as a level's goals and moves, which the counter
    /// leaves in sight, hanging this far below it; 0 without one.
    float barFoot = 0;
    float belowBar = 10;

    /// Smaller below a bar, so that it keeps clear of the dialog's role on a narrow screen.
    float scale() const { return barFoot > 0 ? 0.8f : 1; }

    /// In the space of a node that is centred on the screen.
    Vec2 showPosition(const Node* parent) const;
    Vec2 hiddenPosition(const Node* parent) const;

    void slideIn(Node* counter) const;
    void slideOut(Node* counter) const;
};

}  // namespace plumvale
