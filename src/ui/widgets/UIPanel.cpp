/*
 * Slides a strip of menu buttons on and off the screen along one axis. showAction and hiddenAction
 * flip the status and pass slideTo a coordinate from shownPlace or hiddenPlace, worked out on each
 * call. Banner events send a shown bottom panel to its place again.
 */
#include "ui/widgets/UIPanel.h"

#include "platform/ads/AdBanner.h"
#include "ui-lib/widgets/VTActions.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

bool UIPanel::init(DirectionType edge, float width, float height, float fitScale) {
    if (fitScale <= 0) return false;
    edge_ = edge;
    fitScale_ = fitScale;
    setScale(fitScale);
    // Only the length along the edge is divided, to cancel setScale: a side panel 600 high at
    // fitScale 0.5 gets 1200, and shows as 600.
    setContentSize(isHorizontal(edge) ? Size(width, height / fitScale) : Size(width / fitScale, height));
    setCascadeOpacity(true);

    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());
    menu_->setCascadeOpacity(true);

    listen(kAdBannerCallbackEventWillDisplay, [this] { followBanner(); });
    listen(kAdBannerCallbackEventWillDismiss, [this] { followBanner(); });
    return true;
}

void UIPanel::addMenuItem(MenuItem* item) {
    menu_->addChild(item);
}

void UIPanel::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

void UIPanel::showAction() {
    // A new panel counts as shown, so this acts only after hiddenAction.
    if (std::exchange(status_, Status::Shown) == Status::Shown) return;
    if (isHorizontal(edge_)) setPositionX(hiddenPlace());
    if (isVertical(edge_)) setPositionY(hiddenPlace());
    slideTo(shownPlace());
}

void UIPanel::hiddenAction() {
    if (std::exchange(status_, Status::Hidden) != Status::Hidden) slideTo(hiddenPlace());
}

void UIPanel::followBanner() {
    // A hidden panel needs no move, as showAction works out the place afresh.
    if (edge_ == DirectionType::Down && status_ == Status::Shown) slideTo(shownPlace());
}

void UIPanel::slideTo(float place) {
    // Otherwise an earlier slide would go on setting the same coordinate.
    stopAllActions();
    if (isHorizontal(edge_)) run(act::sineOut(VTMoveX::create(kSlideSeconds, place)));
    if (isVertical(edge_)) run(act::sineOut(VTMoveY::create(kSlideSeconds, place)));
}

float UIPanel::getBottomUIPanelPositionY() const {
    if (edge_ != DirectionType::Down) return 0;
    return AdBanner::isBannerDisplaying() ? AdBanner::getAdHeight() : CommonUtil::getSafeBottomEdge();
}

float UIPanel::shownPlace() const {
    switch (edge_) {
        case DirectionType::Up: return View::size().height - CommonUtil::getSafeTopEdge();
        case DirectionType::Down: return getBottomUIPanelPositionY();
        case DirectionType::Right: return View::size().width;
        default: return 0;
    }
}

float UIPanel::hiddenPlace() const {
    switch (edge_) {
        // Anchored by its top, a panel 100 high on a screen of 1000 goes to 1100 and covers 1000
        // to 1100, just out of sight.
        case DirectionType::Up: return View::size().height + height();
        case DirectionType::Down: return -height();
        case DirectionType::Right: return View::size().width + width();
        default: return -width();
    }
}

}  // namespace plumvale
