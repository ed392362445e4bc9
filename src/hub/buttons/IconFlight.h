#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// An icon that pops up beside a button and arcs into it: what a feature has just won, arriving on the hub.
struct IconFlight {
    std::string frame;
    /// In the button's space, in units; the arc's top stands `rise` above the start, half way along.
    Vec2 from;
    Vec2 to;
    float rise = 250;
    float seconds = 0.35f;
};

/// Runs once the icon has arrived; then the icon goes. Returns the icon.
Node* flyIconInto(Node* button, const IconFlight& flight, std::function<void()> arrived);

}  // namespace plumvale
