#pragma once

#include <functional>
#include <optional>

#include "ui-lib/scroll/Axis.h"
#include "ui-lib/scroll/ContainerLayer.h"
#include "ui-lib/scroll/DragTracker.h"
#include "ui-lib/widgets/VTActions.h"

namespace vantor2d {

/// Content that is dragged, flung, pulled past its edges and pinched behind a clipped view.
/// The content offset is the container's position: 0 at the content's lower left, negative as it scrolls away.
class VTScrollLayer : public ContainerLayer {
public:
    enum class Direction { None, Horizontal, Vertical, Both };
    enum class Bounce { None, Light, Strong };

    /// Shares of its speed that a fling keeps from one step to the next.
    static constexpr float kDecelerationSlow = 0.95f, kDecelerationNormal = 0.9f, kDecelerationFast = 0.8f;

    std::function<void(VTScrollLayer*)> didScrollCallback;
    std::function<void(VTScrollLayer*)> willBeginDraggingCallback;
    /// The flag says whether the content was flung up or to the right.
    std::function<void(VTScrollLayer*, bool)> didEndDraggingCallback;
    std::function<void(VTScrollLayer*)> didZoomCallback;

    static VTScrollLayer* create(Size viewSize) { return create(viewSize, viewSize); }
    static VTScrollLayer* create(Size viewSize, Size contentSize) {
        return build<VTScrollLayer>(viewSize, contentSize);
    }
    bool init(Size viewSize, Size contentSize);

    // Settings

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setDeceleration(float factor) { deceleration_ = factor >= 1 ? 0.99f : std::max(factor, 0.f); }
    float getDeceleration() const { return deceleration_; }
    float deceleratingRateValue() const { return deceleration_; }
    void setBounce(Bounce bounce) { bounce_ = bounce; }
    Bounce getBounce() const { return bounce_; }
    /// Negative leaves only the bounce mode's own limit.
    void setMaxBounceDistanceX(float distance) { bounceLimit_.x = distance; }
    void setMaxBounceDistanceY(float distance) { bounceLimit_.y = distance; }
    float getMaxBounceDistanceX() const { return bounceLimit_.x; }
    float getMaxBounceDistanceY() const { return bounceLimit_.y; }
    void setIsSupportMultiTouches(bool support) { multiTouch_ = support; }
    bool getIsSupportMultiTouches() const { return multiTouch_; }

    // Geometry

    void setBoundSize(Size size) override;
    void setScrollSize(Size size);
    Size getScrollSize() const { return container_->getContentSize(); }
    Vec2 getContentOffset() const { return container_->getPosition(); }
    Vec2 convertToContainerNodeSpace(Vec2 worldPoint) const { return container_->toLocal(worldPoint); }
    Vec2 convertContainerToWorldSpace(Vec2 point) const { return container_->toWorld(point); }

    float maxOffsetX() const { return 0; }
    float maxOffsetY() const { return 0; }
    float minOffsetX() const { return minOffset(Axis::X); }
    float minOffsetY() const { return minOffset(Axis::Y); }
    bool isWideEnoughToScroll() const { return minOffsetX() <= 0; }
    bool isHighEnoughToScroll() const { return minOffsetY() <= 0; }
    float maxBounceDistanceX() const { return maxBounceDistance(Axis::X); }
    float maxBounceDistanceY() const { return maxBounceDistance(Axis::Y); }
    float maxBounceOffsetX() const { return maxBounceDistanceX(); }
    float maxBounceOffsetY() const { return maxBounceDistanceY(); }
    float minBounceOffsetX() const { return minBounceOffset(Axis::X); }
    float minBounceOffsetY() const { return minBounceOffset(Axis::Y); }

    // Scrolling by code

    void setContentOffset(Vec2 offset, bool animated);
    void setContentOffset(Vec2 offset, float seconds);
    void scrollContainerPositionToCenter(Vec2 point, bool animated) { setContentOffset(centring(point), animated); }
    void scrollContainerPositionToCenter(Vec2 point, float seconds) { setContentOffset(centring(point), seconds); }
    void stopScrollAction();
    void stopScrollDecelerating();
    void stopAllContainerAction();

    /// Springs back whatever lies beyond an edge.
    void checkAndRelocate();
    bool shouldRelocateX() const { return shouldRelocate(Axis::X); }
    bool shouldRelocateY() const { return shouldRelocate(Axis::Y); }
    void relocateContainerX(bool animated) { relocateContainer(Axis::X, animated); }
    void relocateContainerY(bool animated) { relocateContainer(Axis::Y, animated); }
    void stopRelocate();

    // Zoom

    void setIsZoomEnabled(bool enabled) { zoomEnabled_ = enabled; }
    bool isZoomEnabled() const { return zoomEnabled_; }
    void setMinZoomScale(float scale);
    void setMaxZoomScale(float scale);
    float getMinZoomScale() const { return minZoomScale_; }
    float getMaxZoomScale() const { return maxZoomScale_; }
    float getZoomScale() const { return container_->getScale(); }
    bool isZooming() const { return pinch_ && pinch_->hasMoved; }
    void setZoomScale(float scale) { setZoomScale(toWorld(center()), scale); }
    /// Keeps the point where it is on screen, as far as the edges allow.
    void setZoomScale(Vec2 worldPoint, float scale);
    void scrollAndZoomContainerPositionToCenter(Vec2 point, float zoom, float seconds);
    void stopZoomAction() { stopActionByTag(kZoomActionTag); }

    // Touch

    /// How many fingers it follows now.
    std::size_t getTouchCount() const { return touches_.size(); }
    bool isTracked(const Touch& touch) const;
    void disableTouch() override;
    void stopAndClearTouches();
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override { onTouchEnded(touch); }
    void onExit() override;

protected:
    /// Runs whenever the content has moved, before `didScrollCallback`.
    virtual void containerDidScroll() {}
    /// These turn the finger's way in `moveDelta_` into the content's.
    virtual void checkTouchMoveX() { resistDrag(Axis::X); }
    virtual void checkTouchMoveY() { resistDrag(Axis::Y); }
    /// Every step of a fling goes through here.
    virtual void scrollDeceleratingTo(Vec2 offset) { container_->setPosition(offset); }
    void scrollToPosition(float x, float y) { container_->setPosition(x, y); }
    void containerDidScrollCallback();

    Vec2 moveDelta_;

private:
    enum ActionTag { kRelocateXActionTag = 10, kRelocateYActionTag, kScrollActionTag, kZoomActionTag };

    struct Pinch {
        /// Between the fingers, in the container's space.
        float startDistance;
        Vec2 center;
        bool hasMoved = false;
    };

    float offset(Axis axis) const { return along(axis, getContentOffset()); }
    float minOffset(Axis axis) const;
    float maxBounceDistance(Axis axis) const;
    float minBounceOffset(Axis axis) const { return minOffset(axis) - maxBounceDistance(axis); }
    /// Where the content comes to rest on that axis if it is left alone.
    float restingOffset(Axis axis) const;
    Vec2 centring(Vec2 point) const;

    static int relocateTag(Axis axis) { return axis == Axis::X ? kRelocateXActionTag : kRelocateYActionTag; }
    bool isRelocating(Axis axis) const { return container_->getActionByTag(relocateTag(axis)); }
    bool shouldRelocate(Axis axis) const { return !isRelocating(axis) && restingOffset(axis) != offset(axis); }
    void relocateContainer(Axis axis, bool animated);
    void relocateWhereNeeded(bool animated);
    /// Reports the content's movement on every step for as long as an action moves it.
    void reportWhileMoving();

    bool isDecelerating() const;
    void startScrollDecelerating();
    void scrollDecelerating(float seconds);
    bool brakeBeyondEdge(Axis axis, float seconds);

    bool isPinching() const { return zoomEnabled_ && touches_.size() == 2; }
    bool isLocked(Axis axis) const;
    void startDragTouch(const Touch& touch) { drag_.emplace(touch); }
    void clearDragTouch() { drag_.reset(); }
    void dragTo(Vec2 location);
    void resistDrag(Axis axis);
    void releaseDrag(Vec2 location);
    void settleUnlessMoving();

    void startZoomTouch();
    void clearZoomTouch() { pinch_.reset(); }
    void updateZoomCenter();
    float fingerDistance() const;
    void stepPinch();
    void snapZoomTo(float scale);
    void updateTweenAction(Vec2 point, float scale);
    void containerDidZoomCallback();

    Direction direction_ = Direction::Both;
    Bounce bounce_ = Bounce::Light;
    float deceleration_ = kDecelerationSlow;
    Vec2 bounceLimit_{-1, -1};
    bool multiTouch_ = true;

    std::vector<Retained<Touch>> touches_;
    std::optional<DragTracker> drag_;
    /// One finger is left after a pinch, and starts a drag when it moves.
    bool dragIsPending_ = false;
    Vec2 velocity_;
    /// Points a second squared; zero until the fling has crossed an edge.
    Vec2 braking_;
    Retained<VTMoveTo> moveAction_;

    bool zoomEnabled_ = false;
    float minZoomScale_ = 1;
    float maxZoomScale_ = 1;
    std::optional<Pinch> pinch_;
};

using VTScrollZoomLayer = VTScrollLayer;

}  // namespace vantor2d
