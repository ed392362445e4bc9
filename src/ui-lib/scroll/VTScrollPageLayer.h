#pragma once

#include <functional>

#include "ui-lib/scroll/Axis.h"
#include "ui-lib/scroll/ContainerLayer.h"

namespace vantor2d {

/// A row or a column of equal pages that snaps to whole pages. Page 0 is the leftmost, or the lowest.
class VTScrollPageLayer : public ContainerLayer {
public:
    enum class Direction { None, Horizontal, Vertical };

    std::function<void(VTScrollPageLayer*)> willBeginDraggingCallback;
    /// Also at the end of a tap.
    std::function<void(VTScrollPageLayer*)> didEndDraggingCallback;
    /// The start and the end of a glide; a jump calls neither.
    std::function<void(VTScrollPageLayer*, int page)> willScrollToPageCallback;
    std::function<void(VTScrollPageLayer*, int page)> didScrollToPageCallback;
    std::function<void(VTScrollPageLayer*)> didScrollCallback;

    static VTScrollPageLayer* create(Size boundSize) { return create(boundSize, boundSize); }
    static VTScrollPageLayer* create(Size boundSize, Size pageSize, int pages = 1) {
        return build<VTScrollPageLayer>(boundSize, pageSize, pages);
    }
    bool init(Size boundSize, Size pageSize, int pages = 1);

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setBoundSize(Size size) override;
    void setPageSize(Size size);
    Size getPageSize() const { return pageSize_; }
    /// A negative count is none; the current page stays if there is still such a page, else it becomes the last.
    void setNumberOfPage(int count);
    int getNumberOfPage() const { return numberOfPage_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    /// The share of a page by which the ends can be pulled out.
    void setBounceRate(float rate) { bounceRate_ = std::clamp(rate, 0.f, 1.f); }
    float getBounceRate() const { return bounceRate_; }

    void scrollToPage(int page, bool animated);
    void setCurrentPage(int page) { scrollToPage(page, false); }
    /// The page that it rests on or glides to.
    int getCurrentPage() const { return currentPage_; }
    void moveToPage(int page);

    /// The container's position that centres a page, and the page nearest to a position.
    Vec2 positionForPage(int page) const;
    int pageForPosition(Vec2 position) const;
    float maxOffsetX() const { return maxOffset(Axis::X); }
    float maxOffsetY() const { return maxOffset(Axis::Y); }
    float minOffsetX() const { return minOffset(Axis::X); }
    float minOffsetY() const { return minOffset(Axis::Y); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override { onTouchEnded(touch); }

private:
    Axis axis() const { return direction_ == Direction::Horizontal ? Axis::X : Axis::Y; }
    bool movesAlong(Axis along) const { return direction_ != Direction::None && along == axis(); }
    int clampPage(int page) const { return std::max(std::min(page, numberOfPage_ - 1), 0); }
    float maxOffset(Axis axis) const { return along(axis, getBoundSize() - pageSize_) / 2; }
    float minOffset(Axis axis) const;
    /// The smaller of a page and the view.
    float pageSpan() const { return std::min(along(axis(), pageSize_), along(axis(), getBoundSize())); }

    void relayout();
    void jumpToCurrentPage();
    float damped(float delta) const;
    void stopGlide();
    /// Reports the pages' movement on every frame of a glide.
    void startCheckingScroll();
    void stopCheckingScroll();
    void reportScroll();

    Direction direction_ = Direction::Horizontal;
    int numberOfPage_ = 0;
    int currentPage_ = 0;
    Size pageSize_;
    float bounceRate_ = 0.5f;
    bool scrollEnabled_ = true;

    bool isDragging_ = false;
    float lastMoveDelta_ = 0;
    double previousEventTime_ = 0;
    double lastEventTime_ = 0;
};

}  // namespace vantor2d
