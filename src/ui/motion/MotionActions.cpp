/*
 * Computes, on each step, where a node goes or how it turns: around a centre, along a curve
 * towards another node, pinned to one, or facing its direction of travel.
 */
#include "ui/motion/MotionActions.h"

#include "ui/motion/BezierUtil.h"

namespace plumvale {

void ArcByAction::onUpdate(float progress) {
    target()->setPosition(Transform::compose(center_, toDegrees(radians_ * progress), {1, 1}).apply(start_ - center_));
}

void TrackingBezierAction::onStart() {
    origin_ = start_ = previous_ = target()->getPosition();
}

void TrackingBezierAction::onUpdate(float progress) {
    const Vec2 end = tracked_->getPosition() - start_;
    start_ += target()->getPosition() - previous_;
    previous_ = start_ + BezierUtil::pointAt({}, control1_ - origin_, control2_ - origin_, end, progress);
    target()->setPosition(previous_);
}

void FollowNode::follow() {
    const Node* parent = target()->getParent();
    // Without a parent there is no local space to convert the followed node's world position into.
    if (!followed_ || !parent) return;
    const auto origin = [this](const Node& node) {
        return useAnchor_ ? node.getContentSize().at(node.getAnchorPoint()) : Vec2();
    };
    target()->setPosition(parent->toLocal(followed_->toWorld(origin(*followed_))) - origin(*parent) + offset_);
}

Vec2 AutoRotate::watchedPosition() const {
    if (!hasReference_) return target()->getPosition();
    // Once the reference is gone, `last_` makes `onSeek` see no movement, so the rotation stays as
    // it was.
    return reference_ ? reference_->getPosition() : last_;
}

void AutoRotate::onSeek(double) {
    const Vec2 position = watchedPosition();
    if (position == last_) return;
    target()->setRotation(rotationAlong(position - std::exchange(last_, position)) - degrees_);
}

}  // namespace plumvale
