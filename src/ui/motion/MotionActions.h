#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// Swings a node around a point of its parent; positive radians are clockwise.
class ArcByAction : public Action {
public:
    static ArcByAction* create(float seconds, Vec2 center, float radians) {
        return make<ArcByAction>(seconds, center, radians);
    }
    ArcByAction(double seconds, Vec2 center, float radians) : Action(seconds), center_(center), radians_(radians) {}

    ArcByAction* reverse() const { return make<ArcByAction>(duration(), center_, -radians_); }

private:
    void onStart() override { start_ = target()->getPosition(); }
    void onUpdate(float progress) override;

    Vec2 start_;
    Vec2 center_;
    float radians_;
};

/// A cubic curve that ends on another node, wherever that has moved meanwhile. Both nodes share one space.
class TrackingBezierAction : public Action {
public:
    /// Null without a node.
    static TrackingBezierAction* create(float seconds, Vec2 control1, Vec2 control2, Node* tracked) {
        return tracked ? make<TrackingBezierAction>(seconds, control1, control2, tracked) : nullptr;
    }
    TrackingBezierAction(float seconds, Vec2 control1, Vec2 control2, Node* tracked)
        : Action(seconds), control1_(control1), control2_(control2), tracked_(tracked) {}

private:
    void onStart() override;
    void onUpdate(float progress) override;

    Vec2 control1_;
    Vec2 control2_;
    Retained<Node> tracked_;
    Vec2 origin_;
    /// The origin, moved on by whatever else moves the node.
    Vec2 start_;
    Vec2 previous_;
};

/// Pins a node to another, in any parent, until that one leaves the stage.
class FollowNode : public Action {
public:
    /// Follows the anchor point, measured from the anchor of the follower's parent, or else the lower left corner.
    /// Null without a node.
    static FollowNode* create(Node* followed, bool useAnchor, Vec2 offset = {}) {
        return followed ? make<FollowNode>(followed, useAnchor, offset) : nullptr;
    }
    FollowNode(Node* followed, bool useAnchor, Vec2 offset)
        : Action(kEndless), followed_(followed), offset_(offset), useAnchor_(useAnchor) {}

    bool isDoneAt(double) const override { return !followed_ || !followed_->isOnStage(); }

private:
    void onStart() override { follow(); }
    void onSeek(double) override { follow(); }
    void follow();

    // Weak, because a node often follows its own parent, which would otherwise never be freed.
    Weak<Node> followed_;
    Vec2 offset_;
    bool useAnchor_;
};

/// Turns a picture that points up along the way that it, or a reference node, is moving. It never ends.
class AutoRotate : public Action {
public:
    /// `degrees` turns it further, anticlockwise.
    static AutoRotate* create(float degrees = 0, Node* reference = nullptr) {
        return make<AutoRotate>(degrees, reference);
    }
    AutoRotate(float degrees, Node* reference)
        : Action(kEndless), reference_(reference), hasReference_(reference != nullptr), degrees_(degrees) {}

    /// The rotation at which a picture that points up faces that direction.
    static float rotationAlong(Vec2 direction) { return 90 - toDegrees(direction.angle()); }

private:
    void onStart() override { last_ = watchedPosition(); }
    void onSeek(double) override;
    Vec2 watchedPosition() const;

    Weak<Node> reference_;
    bool hasReference_;
    float degrees_;
    Vec2 last_;
};

}  // namespace plumvale
