/*
 * Lays equal pages along one axis, follows a finger across them and glides to a whole page on
 * release. relayout sizes the container and, unless a drag is under way, jumps to the current
 * page. On release, the nearest page and the speed of the last movement choose the target, and
 * moveToPage animates there while a scheduled watcher reports the movement.
 */
#include "ui-lib/scroll/VTScrollPageLayer.h"

#include "engine/action/Actions.h"
#include "engine/system/Clock.h"

namespace vantor2d {
namespace {

constexpr int kGlideTag = 10;
constexpr float kGlideSeconds = 0.7f;
/// Points a second from which a release turns the page.
constexpr float kFlickSpeed = 350;
constexpr double kShortestSeconds = 0.001;
constexpr std::string_view kGlideWatcher = "checkingScroll";

}  // namespace

bool VTScrollPageLayer::init(Size boundSize, Size pageSize, int pages) {
    Node::setContentSize(boundSize);
    pageSize_ = pageSize;
    numberOfPage_ = std::max(pages, 0);
    relayout();
    return true;
}

void VTScrollPageLayer::setDirection(Direction direction) {
    if (std::exchange(direction_, direction) != direction) relayout();
}

void VTScrollPageLayer::setBoundSize(Size size) {
    if (size == getBoundSize()) return;
    Node::setContentSize(size);
    relayout();
}

void VTScrollPageLayer::setPageSize(Size size) {
    if (std::exchange(pageSize_, size) != size) relayout();
}

void VTScrollPageLayer::setNumberOfPage(int count) {
    count = std::max(count, 0);
    if (std::exchange(numberOfPage_, count) == count) return;
    currentPage_ = clampPage(currentPage_);
    relayout();
}

void VTScrollPageLayer::relayout() {
    Vec2 extent{pageSize_.width, pageSize_.height};
    along(axis(), extent) *= static_cast<float>(numberOfPage_);
    container_->setContentSize({extent.x, extent.y});
    if (!isDragging_) jumpToCurrentPage();
}

float VTScrollPageLayer::minOffset(Axis axis) const {
    // On the axis that does not move, both limits are the same, so there is no room to scroll.
    return movesAlong(axis) ? along(axis, positionForPage(numberOfPage_ - 1)) : maxOffset(axis);
}

Vec2 VTScrollPageLayer::positionForPage(int page) const {
    if (direction_ == Direction::None) return {};
    // With a view of 300 and pages of 200, page 0 rests at 50 and page 2 at 50 - 2 * 200 = -350.
    return with(axis(), maxOffset(axis()) - static_cast<float>(clampPage(page)) * along(axis(), pageSize_), {});
}

int VTScrollPageLayer::pageForPosition(Vec2 position) const {
    const float page = along(axis(), pageSize_);
    if (page <= 0 || direction_ == Direction::None) return 0;
    // In that same layout the border between pages 0 and 1 is -50: a position of -40 gives -10 and
    // page 0, while -60 gives 10 and page 1.
    const float pastFirst = maxOffset(axis()) - pageSpan() / 2 - along(axis(), position);
    return pastFirst < 0 ? 0 : clampPage(1 + static_cast<int>(pastFirst / page));
}

void VTScrollPageLayer::scrollToPage(int page, bool animated) {
    if (page == currentPage_) return;
    currentPage_ = clampPage(page);
    animated ? moveToPage(currentPage_) : jumpToCurrentPage();
}

void VTScrollPageLayer::jumpToCurrentPage() {
    stopGlide();
    container_->setPosition(positionForPage(currentPage_));
    reportScroll();
}

void VTScrollPageLayer::moveToPage(int page) {
    page = clampPage(page);
    // Called before the state changes, so getCurrentPage still gives the old page here.
    if (willScrollToPageCallback) willScrollToPageCallback(this, page);
    // Stopping the old glide also drops the call at the end of its sequence, so an interrupted
    // glide never reports arrival.
    stopGlide();
    currentPage_ = page;

    auto* didMoveToPage = act::call([this, page] {
        if (didScrollToPageCallback) didScrollToPageCallback(this, page);
    });
    container_->run(
        act::sequence(act::exponentialOut(act::moveTo(kGlideSeconds, positionForPage(page))), didMoveToPage),
        kGlideTag);
    startCheckingScroll();
}

void VTScrollPageLayer::stopGlide() {
    container_->stopActionByTag(kGlideTag);
    stopCheckingScroll();
}

void VTScrollPageLayer::startCheckingScroll() {
    schedule(kGlideWatcher, 0, [this] {
        // The frame that finds the glide finished still reports, so listeners get the resting
        // position too.
        if (!container_->getActionByTag(kGlideTag)) stopCheckingScroll();
        reportScroll();
    });
}

void VTScrollPageLayer::stopCheckingScroll() {
    unschedule(kGlideWatcher);
}

void VTScrollPageLayer::reportScroll() {
    if (didScrollCallback) didScrollCallback(this);
}

bool VTScrollPageLayer::onTouchBegan(Touch& touch) {
    if (!scrollEnabled_ || !canBeTouchedAt(touch.location())) return false;
    lastMoveDelta_ = 0;
    previousEventTime_ = lastEventTime_ = Clock::steady();
    isDragging_ = false;
    return true;
}

void VTScrollPageLayer::onTouchMoved(Touch& touch) {
    if (!scrollEnabled_ || numberOfPage_ == 0) return;
    if (!std::exchange(isDragging_, true) && willBeginDraggingCallback) willBeginDraggingCallback(this);

    lastMoveDelta_ = direction_ == Direction::None ? 0 : damped(along(axis(), touch.delta()));
    container_->setPosition(container_->getPosition() + with(axis(), lastMoveDelta_, {}));
    previousEventTime_ = std::exchange(lastEventTime_, Clock::steady());
    reportScroll();
}

float VTScrollPageLayer::damped(float delta) const {
    const float target = along(axis(), container_->getPosition()) + delta;
    const float overshoot = delta > 0 ? target - maxOffset(axis()) : minOffset(axis()) - target;
    if (overshoot <= 0) return delta;
    const float span = pageSpan();
    // With a span of 300 and a rate of 0.8, an overshoot of 90 leaves 0.7 of the movement and one
    // above 240 leaves none. A span of 0 returns 0 before the division.
    return overshoot > span * bounceRate_ ? 0 : delta * std::min((span - overshoot) / span, bounceRate_);
}

void VTScrollPageLayer::onTouchEnded(Touch&) {
    isDragging_ = false;
    // The time runs from the event before the last move up to the release, so holding still lowers
    // the speed: 10 points in 0.02 seconds make 500, in 0.1 seconds only 100. The lower bound
    // keeps the divisor above zero.
    const double speed = lastMoveDelta_ / std::max(Clock::steady() - previousEventTime_, kShortestSeconds);
    if (didEndDraggingCallback) didEndDraggingCallback(this);

    int page = pageForPosition(container_->getPosition());
    const float pastRest = along(axis(), container_->getPosition() - positionForPage(page));
    // A flick counts only if the nearest page is already displaced the same way. With pages and
    // view of 300, a fast leftward release at -40 turns from page 0 to 1; at -200 page 1 is
    // already the nearest, and the flick does not skip on to page 2.
    if (pastRest < 0 && speed <= -kFlickSpeed) ++page;
    if (pastRest > 0 && speed >= kFlickSpeed) --page;
    moveToPage(page);
}

}  // namespace vantor2d
