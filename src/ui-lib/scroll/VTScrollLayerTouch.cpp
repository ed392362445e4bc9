/*
 * Turns fingers into drags, flings and pinches. The tracked fingers decide which: exactly two with
 * zoom enabled pinch, otherwise one of them leads a drag. The leader's movement is damped past the
 * edges, clamped and added to the container's position, and lifting the last finger passes its
 * speed on to the fling. A gesture that ends with nothing moving the content has it checked
 * against its edges.
 */
#include <algorithm>

#include "ui-lib/scroll/BounceRules.h"
#include "ui-lib/scroll/VTScrollLayer.h"

namespace vantor2d {
namespace {

constexpr std::size_t kMostTouches = 4;
constexpr float kMaxScrollSpeed = 8000;

float orOne(float divisor) {
    return divisor == 0 ? 1 : divisor;
}

}  // namespace

void VTScrollLayer::disableTouch() {
    ContainerLayer::disableTouch();
    stopAndClearTouches();
}

void VTScrollLayer::onExit() {
    ContainerLayer::onExit();
    stopAndClearTouches();
}

void VTScrollLayer::stopAndClearTouches() {
    // With no finger down, a running fling or scripted scroll goes on undisturbed.
    if (touches_.empty()) return;
    touches_.clear();
    clearDragTouch();
    clearZoomTouch();
    settleUnlessMoving();
}

void VTScrollLayer::settleUnlessMoving() {
    dragIsPending_ = false;
    if (!moveAction_ && !isDecelerating()) checkAndRelocate();
}

bool VTScrollLayer::isTracked(const Touch& touch) const {
    return std::find(touches_.begin(), touches_.end(), &touch) != touches_.end();
}

bool VTScrollLayer::isLocked(Axis axis) const {
    // Both and None lock neither axis; None is held back in onTouchBegan and onTouchMoved, which
    // start no drag for it.
    return direction_ == (axis == Axis::X ? Direction::Vertical : Direction::Horizontal);
}

bool VTScrollLayer::onTouchBegan(Touch& touch) {
    if (!canBeTouchedAt(touch.location()) || touches_.size() >= (multiTouch_ ? kMostTouches : 1)) return false;
    // Only a claimed touch ever ends, so only a claimed one may be tracked. A first finger may be half a pinch.
    if (direction_ == Direction::None && !zoomEnabled_) return false;

    touches_.emplace_back(&touch);
    dragIsPending_ = false;
    if (isPinching()) {
        startZoomTouch();
    } else {
        // A third finger ends the pinch, and that finger then leads a drag if the direction allows
        // one.
        clearZoomTouch();
        if (!drag_ && direction_ != Direction::None) startDragTouch(touch);
    }
    stopScrollDecelerating();
    stopScrollAction();
    stopZoomAction();
    checkAndRelocate();
    return true;
}

void VTScrollLayer::onTouchMoved(Touch& touch) {
    if (!isTracked(touch)) return;
    if (isPinching()) {
        stepPinch();
    } else if (drag_ && drag_->follows(touch)) {
        dragTo(touch.location());
    } else if (dragIsPending_ && !drag_ && direction_ != Direction::None) {
        dragIsPending_ = false;
        clearZoomTouch();
        startDragTouch(touch);
    }
}

void VTScrollLayer::dragTo(Vec2 location) {
    const bool isFirstMove = !drag_->hasMoved();
    moveDelta_ = drag_->moveTo(location);
    if (isFirstMove && willBeginDraggingCallback) willBeginDraggingCallback(this);
    checkTouchMoveX();
    checkTouchMoveY();

    Vec2 target = getContentOffset() + moveDelta_;
    for (Axis axis : kAxes) {
        float& value = along(axis, target);
        const float delta = along(axis, moveDelta_);
        // Only the limit ahead of the movement applies, so content on its way back from beyond an
        // edge is not forced to that edge's limit.
        if (delta > 0) value = std::min(value, maxBounceDistance(axis));
        if (delta < 0) value = std::max(value, minBounceOffset(axis));
    }
    container_->setPosition(target);
    containerDidScrollCallback();
}

void VTScrollLayer::resistDrag(Axis axis) {
    float& delta = along(axis, moveDelta_);
    if (isLocked(axis) || minOffset(axis) >= 0) delta = 0;
    // How far the content already lies beyond the edge it is heading for. Negative means it is
    // still inside and follows the finger fully.
    const float overshoot = delta > 0 ? offset(axis) : minOffset(axis) - offset(axis);
    if (overshoot < 0) return;

    const BounceRules rules = rulesOf(bounce_);
    const float view = along(axis, getBoundSize());
    const float range = view * rules.range;
    // With a range of 100 and a gain of 1, an overshoot of 25 leaves 0.75 of the movement and one
    // of 100 leaves nothing, with maxRate as the cap.
    float share = std::min(rules.gain * std::max(range - overshoot, 0.f) / orOne(range), rules.maxRate);
    if (const float limit = along(axis, bounceLimit_) * getZoomScale(); limit >= 0) {
        share = std::min(share, limit / orOne(view));
    }
    delta *= share;
}

void VTScrollLayer::onTouchEnded(Touch& touch) {
    if (!isTracked(touch)) return;
    // Removed first, because releaseDrag flings only if the list is empty.
    touches_.erase(std::find(touches_.begin(), touches_.end(), &touch));

    if (pinch_ && touches_.size() < 2) {
        clearZoomTouch();
        dragIsPending_ = touches_.size() == 1;
    }
    if (drag_ && drag_->follows(touch)) releaseDrag(touch.location());
    // Going from three fingers to two begins a new pinch with its own starting distance.
    if (isPinching()) startZoomTouch();
    if (touches_.empty()) settleUnlessMoving();
}

void VTScrollLayer::releaseDrag(Vec2 location) {
    const DragTracker drag = *std::exchange(drag_, std::nullopt);
    if (!drag.hasMoved()) return;
    if (!touches_.empty()) return checkAndRelocate();

    velocity_ = drag.releaseVelocity(location);
    for (Axis axis : kAxes) {
        float& speed = along(axis, velocity_);
        // The cap holds for each axis alone, so a diagonal fling can reach about 11300.
        speed = isLocked(axis) ? 0 : std::clamp(speed, -kMaxScrollSpeed, kMaxScrollSpeed);
    }
    stopRelocate();
    if (didEndDraggingCallback) didEndDraggingCallback(this, velocity_.x >= 1 || velocity_.y >= 1);
    startScrollDecelerating();
}

}  // namespace vantor2d
