// Geometry, scrolling by code, flings and the spring-back. Touches and zoom have files of their own.
#include "ui-lib/scroll/VTScrollLayer.h"

#include "core/values/VTNumber.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "ui-lib/scroll/BounceRules.h"

namespace vantor2d {
namespace {

constexpr float kRelocateDuration = 0.8f;
// Points a second.
constexpr float kRelocateMinSpeed = 60;
constexpr float kMinDecelerationScrollSpeed = 1;
constexpr float kScrollActionSpeed = 400;
// Points a second squared; the least braking beyond an edge.
constexpr float kMinDecelerationBouncesAcc = 10000;

constexpr std::string_view kDecelerationTimer = "scrollDecelerating";
constexpr std::string_view kReportTimer = "reportScrolling";

}  // namespace

bool VTScrollLayer::init(Size viewSize, Size contentSize) {
    // Goes past the override, which would lead to setBoundSize() and its relocation.
    Node::setContentSize(viewSize);
    container_->setContentSize(contentSize);
    container_->setCascadeColor(true);
    setCascadeColor(true);
    setCascadeOpacity(true);
    return true;
}

void VTScrollLayer::setBoundSize(Size size) {
    if (size == getBoundSize()) return;
    // The override of setContentSize() calls this method, so the size is stored through Node.
    Node::setContentSize(size);
    relocateWhereNeeded(false);
}

void VTScrollLayer::setScrollSize(Size size) {
    if (size == getScrollSize()) return;
    container_->setContentSize(size);
    relocateWhereNeeded(false);
}

// The offset at which the far edge of the content meets that of the view: a view of 300 and
// content of 1000 give -700 at zoom 1. It is positive when the zoomed content is smaller than the
// view.
float VTScrollLayer::minOffset(Axis axis) const {
    return along(axis, getBoundSize()) - along(axis, getScrollSize()) * getZoomScale();
}

float VTScrollLayer::maxBounceDistance(Axis axis) const {
    const float distance = along(axis, getBoundSize()) * rulesOf(bounce_).maxRate;
    const float limit = along(axis, bounceLimit_);
    // A negative limit means none; a limit of 50 at zoom 2 allows 100, unless the view's share is
    // less.
    return limit < 0 ? distance : std::min(distance, limit * getZoomScale());
}

float VTScrollLayer::restingOffset(Axis axis) const {
    // Content smaller than the view rests at 0; the inner min also keeps the bounds of std::clamp
    // in order.
    return std::clamp(offset(axis), std::min(minOffset(axis), 0.f), 0.f);
}

Vec2 VTScrollLayer::centring(Vec2 point) const {
    Vec2 target = center() - point * getZoomScale();
    for (Axis axis : kAxes) {
        float& value = along(axis, target);
        value = value < minOffset(axis) ? minOffset(axis) : std::min(value, 0.f);
    }
    return target;
}

void VTScrollLayer::containerDidScrollCallback() {
    containerDidScroll();
    if (didScrollCallback) didScrollCallback(this);
}

void VTScrollLayer::reportWhileMoving() {
    if (isScheduled(kReportTimer)) return;
    schedule(kReportTimer, 0, [this] {
        // The last run still reports after unscheduling, so the final position is passed on.
        if (!moveAction_ && !isRelocating(Axis::X) && !isRelocating(Axis::Y)) unschedule(kReportTimer);
        containerDidScrollCallback();
    });
}

// Scrolling by code

void VTScrollLayer::setContentOffset(Vec2 offset, bool animated) {
    const Vec2 way = offset - getContentOffset();
    // The longer way sets the time: 300 by 800 points take 800 / 400 = 2 seconds.
    setContentOffset(offset, animated ? std::max(std::abs(way.x), std::abs(way.y)) / kScrollActionSpeed : 0.f);
}

void VTScrollLayer::setContentOffset(Vec2 offset, float seconds) {
    // Other movements end first, since they would go on changing the position.
    stopAllContainerAction();
    stopScrollDecelerating();
    stopZoomAction();

    if (seconds < 0 || VTNumber::isFloatEqual(seconds, 0)) {
        container_->setPosition(offset);
        // Comes before checkAndRelocate(), which may start this timer again for a spring-back.
        unschedule(kReportTimer);
        checkAndRelocate();
        return containerDidScrollCallback();
    }
    moveAction_ = VTMoveTo::create(seconds, offset);
    auto* didCompleteScrollAction = act::call([this] {
        moveAction_ = nullptr;
        checkAndRelocate();
    });
    container_->run(act::sequence(act::sineInOut(moveAction_), didCompleteScrollAction), kScrollActionTag);
    reportWhileMoving();
}

void VTScrollLayer::stopScrollAction() {
    container_->stopActionByTag(kScrollActionTag);
    // A stopped sequence does not reach its closing call, so the pointer is cleared here; left
    // set, it would keep the report timer running.
    moveAction_ = nullptr;
}

void VTScrollLayer::stopAllContainerAction() {
    container_->stopAllActions();
    moveAction_ = nullptr;
}

// The spring-back

void VTScrollLayer::checkAndRelocate() {
    relocateWhereNeeded(true);
}

void VTScrollLayer::relocateWhereNeeded(bool animated) {
    for (Axis axis : kAxes) {
        if (shouldRelocate(axis)) relocateContainer(axis, animated);
    }
}

void VTScrollLayer::relocateContainer(Axis axis, bool animated) {
    const float target = restingOffset(axis);
    if (animated) {
        // Starting again would restart the 0.8 seconds on each call.
        if (isRelocating(axis)) return;
        container_->run(act::exponentialOut(make<AxisMove>(kRelocateDuration, axis, target)), relocateTag(axis));
        return reportWhileMoving();
    }
    // A running spring-back would overwrite the position set below.
    container_->stopActionByTag(relocateTag(axis));
    if (VTNumber::isFloatEqual(offset(axis), target)) return;
    container_->setPosition(with(axis, target, getContentOffset()));
    containerDidScrollCallback();
}

void VTScrollLayer::stopRelocate() {
    for (Axis axis : kAxes) container_->stopActionByTag(relocateTag(axis));
}

// Flings

bool VTScrollLayer::isDecelerating() const {
    return isScheduled(kDecelerationTimer);
}

void VTScrollLayer::startScrollDecelerating() {
    // Zero makes brakeBeyondEdge() work the braking out anew for this fling.
    braking_ = {};
    schedule(kDecelerationTimer, 0, [this] { scrollDecelerating(Stage::kStepSeconds); });
}

void VTScrollLayer::stopScrollDecelerating() {
    unschedule(kDecelerationTimer);
}

void VTScrollLayer::scrollDecelerating(float seconds) {
    Vec2 kept;
    // Runs before the speed test because braking changes velocity_; an axis beyond its edge keeps
    // factor 1, as it has been slowed already.
    for (Axis axis : kAxes) along(axis, kept) = brakeBeyondEdge(axis, seconds) ? 1 : deceleratingRateValue();

    if (std::max(std::abs(velocity_.x), std::abs(velocity_.y)) <= kMinDecelerationScrollSpeed) {
        stopScrollDecelerating();
    } else {
        Vec2 target = getContentOffset() + velocity_ * seconds;
        for (Axis axis : kAxes) {
            float& value = along(axis, target);
            if (value < 0) value = std::max(value, minBounceOffset(axis));
            if (value > 0) value = std::min(value, maxBounceDistance(axis));
        }
        scrollDeceleratingTo(target);
        velocity_ = {velocity_.x * kept.x, velocity_.y * kept.y};
    }
    // Also reports the step that ends the fling.
    containerDidScrollCallback();
}

bool VTScrollLayer::brakeBeyondEdge(Axis axis, float seconds) {
    if (restingOffset(axis) == offset(axis)) return false;

    float& velocity = along(axis, velocity_);
    float& braking = along(axis, braking_);
    if (braking == 0) {
        const float edge = offset(axis) < minOffset(axis) ? minOffset(axis) : 0;
        const float room = maxBounceDistance(axis) - (offset(axis) - edge);
        // Speed squared over twice the way is the steady braking that reaches zero after that way:
        // 2000 and 100 give 20000, while 1000 and 100 give 5000 and are raised to 10000. The value
        // is kept for the rest of the fling.
        if (room > 0) braking = std::max(velocity * velocity / (2 * room), kMinDecelerationBouncesAcc);
    }
    const float speed = braking > 0 ? std::abs(velocity) - braking * seconds : 0;
    // At 60 points a second or less the axis stops and the spring-back takes over; the other axis
    // may go on.
    velocity = speed > kRelocateMinSpeed ? std::copysign(speed, velocity) : 0;
    if (velocity == 0) relocateContainer(axis, true);
    return true;
}

}  // namespace vantor2d
