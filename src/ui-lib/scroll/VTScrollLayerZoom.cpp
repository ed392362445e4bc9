/*
 * Changes the container's scale while holding one point still on screen. Setters, pinches and
 * animated zooms all end in setZoomScale, which limits the scale, moves the container to make up
 * for the change, and then reports the scroll and the zoom. An animated zoom runs beside a scroll
 * and corrects that scroll's path at each step.
 */
#include "core/values/VTNumber.h"
#include "engine/action/Actions.h"
#include "ui-lib/scroll/VTScrollLayer.h"

namespace vantor2d {

void VTScrollLayer::setMinZoomScale(float scale) {
    minZoomScale_ = std::max(scale, 0.f);
    if (getZoomScale() < minZoomScale_) snapZoomTo(minZoomScale_);
}

void VTScrollLayer::setMaxZoomScale(float scale) {
    maxZoomScale_ = std::max(scale, 0.f);
    if (getZoomScale() > maxZoomScale_) snapZoomTo(maxZoomScale_);
}

void VTScrollLayer::snapZoomTo(float scale) {
    setZoomScale(scale);
    for (Axis axis : kAxes) relocateContainer(axis, false);
}

void VTScrollLayer::setZoomScale(Vec2 worldPoint, float scale) {
    // The maximum is applied last, so it wins if the minimum is set above it.
    scale = std::min(std::max(scale, minZoomScale_), maxZoomScale_);
    if (VTNumber::isFloatEqual(scale, getZoomScale())) return;

    const Vec2 pivot = convertToContainerNodeSpace(worldPoint);
    container_->setScale(scale);
    // Zooming from 1 to 2 around a point at 100, with the offset at 0, gives 100 - 100 * 2 = -100
    // before the edges are applied.
    Vec2 target = toLocal(worldPoint) - pivot * scale;

    // Content that is within its edges stays within them; content that is bouncing keeps its bounce.
    for (Axis axis : kAxes) {
        float& value = along(axis, target);
        value = std::max(value, offset(axis) >= minOffset(axis) ? minOffset(axis) : minBounceOffset(axis));
        value = std::min(value, offset(axis) <= 0 ? 0 : maxBounceDistance(axis));
    }
    if (target != getContentOffset()) {
        scrollToPosition(target.x, target.y);
        containerDidScrollCallback();
    }
    containerDidZoomCallback();
}

void VTScrollLayer::containerDidZoomCallback() {
    if (didZoomCallback) didZoomCallback(this);
}

void VTScrollLayer::scrollAndZoomContainerPositionToCenter(Vec2 point, float zoom, float seconds) {
    zoom = std::min(zoom, maxZoomScale_);
    scrollContainerPositionToCenter(point, seconds);
    if (!zoomEnabled_ || VTNumber::isFloatEqual(zoom, getZoomScale())) return;
    // Without a scroll action to run beside, the zoom happens at once.
    if (!moveAction_) return setZoomScale(convertContainerToWorldSpace(point), zoom);

    const Vec2 inside{std::clamp(point.x, 0.f, container_->width()), std::clamp(point.y, 0.f, container_->height())};
    const auto zoomTo = [this, inside](float scale) { updateTweenAction(inside, scale); };
    run(act::sineInOut(act::tween(seconds, getZoomScale(), zoom, zoomTo)), kZoomActionTag);
}

void VTScrollLayer::updateTweenAction(Vec2 point, float scale) {
    // If the zoom shifts the content from -100 to -120, the scroll's start shifts by the same -20,
    // so its path follows the new scale without a jump.
    const Vec2 before = getContentOffset();
    setZoomScale(convertContainerToWorldSpace(point), scale);
    // The scroll keeps heading for where the point is centred at this scale.
    if (moveAction_) moveAction_->set(moveAction_->getStartPosition() + getContentOffset() - before, centring(point));
}

// The pinch

void VTScrollLayer::startZoomTouch() {
    clearDragTouch();
    pinch_ = Pinch{fingerDistance()};
    updateZoomCenter();
}

void VTScrollLayer::updateZoomCenter() {
    pinch_->center = lerp(touches_[0]->location(), touches_[1]->location(), 0.5f);
}

float VTScrollLayer::fingerDistance() const {
    return convertToContainerNodeSpace(touches_[0]->location())
        .distanceTo(convertToContainerNodeSpace(touches_[1]->location()));
}

void VTScrollLayer::stepPinch() {
    clearDragTouch();
    if (!pinch_ || pinch_->startDistance == 0) return;
    stopScrollAction();
    stopScrollDecelerating();
    stopRelocate();

    // The distance is measured in the container's space, so it shrinks back as the scale grows.
    // From scale 1, fingers going from 100 to 150 apart give 1.5, after which they measure 100
    // again; startDistance therefore stays valid for the whole pinch.
    setZoomScale(pinch_->center, getZoomScale() * fingerDistance() / pinch_->startDistance);
    // A callback may have cleared the touches.
    if (!pinch_) return;
    updateZoomCenter();
    pinch_->hasMoved = true;
}

}  // namespace vantor2d
