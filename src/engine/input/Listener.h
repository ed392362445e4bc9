#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Node;

/// One finger, from down to up. Its points are in world space.
class Touch : public Object {
public:
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }

    void moveTo(Vec2 location) { previous_ = std::exchange(location_, location); }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

/// A node's ear for one kind of input. `Node` makes and owns them.
class Listener : public Object {
public:
    bool enabled = true;

    /// Null once it has been removed or its node is gone.
    Node* node() const { return node_; }

private:
    friend class Node;
    Node* node_ = nullptr;
};

/// Touches are offered front to back, whether or not the node is visible or hit. Only a listener whose `onBegan`
/// answers true hears the rest of that touch.
class TouchListener : public Listener {
public:
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;

    /// A claim by this listener ends the offer.
    bool swallows = false;
    /// Negative priorities come before the scene's order, the lowest first.
    int priority = 0;
};

class KeyListener : public Listener {
public:
    std::function<void()> onBack;
};

}  // namespace engine
