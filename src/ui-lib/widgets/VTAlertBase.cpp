/*
 * Shows and hides a modal pop-up by moving or scaling its container while the shadow behind it
 * fades. Showing and dismissing take the same path: beginAnimating raises the busy flag and locks
 * the menu, a Motion is chosen for the requested animation, play runs it, and didShow or
 * didDismiss closes the cycle. When the animation has no Motion, the closing step follows at once.
 * Pushing and popping overlap two such cycles, one alert leaving while the other enters.
 */
#include "ui-lib/widgets/VTAlertBase.h"

#include "engine/action/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/scene/View.h"
#include "ui-lib/widgets/VTActions.h"

namespace vantor2d {
namespace {

constexpr int kMenuZOrder = 10;
constexpr Vec2 kSlideSwing{15, 0};
constexpr Vec2 kDropBounce{0, 40};

/// Winds up, crosses, and swings back from beyond its goal.
Action* slide(Vec2 from, Vec2 to) {
    // The swing points along the travel: from -400 to 320 it is +15, so x runs to -415, then 335,
    // then 320.
    const Vec2 swing = to.x > from.x ? kSlideSwing : -kSlideSwing;
    return act::sequence(act::moveTo(0.1f, from - swing), act::sineInOut(act::moveTo(0.25f, to + swing)),
                         act::moveTo(0.15f, to));
}

}  // namespace

bool VTAlertBase::init() {
    enableTouch();
    shadowLayer_ = ColorLayer::create(color::kClear);
    addChild(shadowLayer_);

    container_ = Node::create();
    container_->setAnchorPoint(anchor::kCenter);
    container_->setPosition(restingPlace());
    container_->setCascadeOpacity(true);
    container_->setScale(alertContainerScale());
    addChild(container_);

    bgNode_ = getBGNode();
    if (bgNode_) {
        // The scaled size counts: a background 400 wide at scale 0.5 makes the container 200 wide.
        container_->setContentSize({bgNode_->width() * bgNode_->getScaleX(), bgNode_->height() * bgNode_->getScaleY()});
        bgNode_->setIgnoreAnchorForPosition(false);
        bgNode_->setAnchorPoint(anchor::kCenter);
        bgNode_->setPosition(container_->center());
        container_->addChild(bgNode_);
    }

    menu_ = Menu::create();
    menu_->setPosition({});
    container_->addChild(menu_, kMenuZOrder);
    return true;
}

Vec2 VTAlertBase::restingPlace() const {
    return View::center() + containerOffset();
}

// The container is anchored at its centre, so half its height above the top of the view puts it
// just out of sight at scale 1.
Vec2 VTAlertBase::abovePlace() const {
    return {restingPlace().x, View::size().height + container_->height() / 2};
}

void VTAlertBase::beginAnimating(const Callback& callback) {
    isAnimating_ = true;
    // Kept so that didShow or didDismiss can give back this state; a menu that was disabled before
    // the animation stays disabled after it.
    menuWasEnabled_ = menu_->isEnabled();
    menu_->setEnabled(false);
    if (callback) callback(this);
}

void VTAlertBase::play(const Motion& motion, int shadowOpacity, std::function<void()> done) {
    // A fade left over from an earlier cycle would compete with the new one.
    shadowLayer_->stopAllActions();
    shadowLayer_->run(act::fadeTo(motion.shadowSeconds, shadowOpacity));
    container_->run(motion.container);
    run(act::after(motion.seconds, std::move(done)));
}

void VTAlertBase::showInNode(Node* node, Animation animation) {
    if (!node || isAnimating_ || getParent()) return;
    beginAnimating(willShowCallback);
    setPosition({});
    node->addChild(this, alertZorder());

    container_->stopAllActions();
    // The scale exit fades the container out, so an alert that is shown again has to be made
    // opaque first.
    container_->setOpacity(kOpaque);
    const int shadowOpacity = static_cast<int>(alertShadowOpacity() * kOpaque);
    if (const auto motion = prepareEntrance(animation)) {
        shadowLayer_->setOpacity(0);
        return play(*motion, shadowOpacity, [this] { didShow(); });
    }
    shadowLayer_->stopAllActions();
    shadowLayer_->setOpacity(shadowOpacity);
    container_->setScale(alertContainerScale());
    didShow();
}

std::optional<VTAlertBase::Motion> VTAlertBase::prepareEntrance(Animation animation) {
    const Vec2 rest = restingPlace();
    const float windowWidth = View::size().width;
    switch (animation) {
        case AnimationScale:
            container_->setScale(0);
            return Motion{VTActionCommon::scaleUp(alertContainerScale()), 0.5f, 0.5f};
        case AnimationTop:
            container_->setPosition(abovePlace());
            return Motion{act::sequence(act::sineIn(act::moveTo(0.25f, rest)),
                                        act::sineInOut(act::moveTo(0.15f, rest + kDropBounce)),
                                        act::sineOut(act::moveTo(0.15f, rest))),
                          0.55f, 0.55f};
        case AnimationLeft:
        case AnimationRight:
            // In a window 640 wide, a container 400 wide starts at 200 - 640 = -440 from the left,
            // or at 840 from the right. It is placed before `slide` reads its position.
            container_->setPosition(container_->width() / 2 + (animation == AnimationLeft ? -windowWidth : windowWidth),
                                    rest.y);
            return Motion{slide(container_->getPosition(), rest), 0.5f, 0.5f};
        default: return {};
    }
}

void VTAlertBase::didShow() {
    // Cleared before the callback, which may therefore dismiss this alert or push another; while
    // the flag is up such requests are dropped.
    isAnimating_ = false;
    menu_->setEnabled(menuWasEnabled_);
    if (didShowCallback) didShowCallback(this);
}

void VTAlertBase::dismiss(Animation animation) {
    if (isAnimating_) return;
    beginAnimating(willDismissCallback);
    const auto motion = exitMotion(animation);
    motion ? play(*motion, 0, [this] { didDismiss(); }) : didDismiss();
}

std::optional<VTAlertBase::Motion> VTAlertBase::exitMotion(Animation animation) const {
    const Vec2 here = container_->getPosition();
    const Vec2 rest = restingPlace();
    switch (animation) {
        case AnimationScale:
            return Motion{act::sequence(act::scaleTo(0.2f, 1.1f * alertContainerScale()),
                                        act::group(act::fadeOut(0.1f), act::scaleTo(0.1f, 0.8f))),
                          0.3f, 0.3f};
        case AnimationTop:
            // The container moves for 0.15 + 0.25 = 0.4 s, as long as the shadow fades, and
            // didDismiss follows at 0.5 s.
            return Motion{act::sequence(act::sineOut(act::moveTo(0.15f, rest - kDropBounce)),
                                        act::sineIn(act::moveTo(0.25f, abovePlace()))),
                          0.4f, 0.5f};
        case AnimationLeft: return Motion{slide(here, {container_->width() / 2 - width(), rest.y}), 0.4f, 0.5f};
        case AnimationRight: return Motion{slide(here, {1.5f * width(), rest.y}), 0.4f, 0.5f};
        default: return {};
    }
}

void VTAlertBase::didDismiss() {
    menu_->setEnabled(menuWasEnabled_);
    removeFromParent(isPushed_ ? Cleanup::No : Cleanup::Yes);
    if (didDismissCallback) didDismissCallback(this);
    isAnimating_ = false;
}

void VTAlertBase::pushAlert(VTAlertBase* alert) {
    if (!alert || isAnimating_ || !getParent()) return;
    // Set before the dismissal, because didDismiss reads it to leave without cleanup. The left
    // slide lasts 0.5 s, so this alert is still in its parent when getParent is asked below.
    isPushed_ = true;
    dismiss(AnimationLeft);
    alert->setParentAlert(this);
    alert->showInNode(getParent(), AnimationRight);
}

void VTAlertBase::popAlert() {
    if (isAnimating_) return;
    if (parentAlert_) {
        // The parent alert is no longer waiting underneath, so its next dismissal cleans up as
        // usual. It is shown before this alert is dismissed, while getParent still has a node to
        // give.
        parentAlert_->isPushed_ = false;
        parentAlert_->showInNode(getParent(), AnimationLeft);
    }
    dismiss(AnimationRight);
}

}  // namespace vantor2d
