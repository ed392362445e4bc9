#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// Where a dialog's counter of coins or boosters hangs at the top of the screen. Lengths are in units.
struct CornerCounter {
    /// From the middle of the screen.
    float x;
    /// Below the safe top edge while it is shown, and above the screen while it is hidden.
    float margin;

    /// In the space of a node that is centred on the screen.
    Vec2 showPosition(const Node* parent) const;
    Vec2 hiddenPosition(const Node* parent) const;

    void slideIn(Node* counter) const;
    void slideOut(Node* counter) const;
};

}  // namespace plumvale
