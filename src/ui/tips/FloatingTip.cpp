/*
 * Shows short-lived bubbles and notices over a parent node. A slot holds its bubble weakly, while
 * the listener, the timeout and the closing actions live on the bubble itself. The notices are
 * plain labels that run their actions to the end and then remove themselves.
 */
#include "ui/tips/FloatingTip.h"

#include "engine/input/Listener.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kFloatingTipTag = 7300;
constexpr int kFloatingTipZOrder = 3000;
constexpr std::string_view kTimeoutKey = "tipTimeout";

/// Moves a node sideways until all of it is on screen.
void nudgeOnScreen(Node* node) {
    constexpr float kMargin = units(40);
    const Rect box = node->getWorldBox();
    // Each side adds its own overshoot: with a margin of 40 points, a left edge at 15 moves the
    // node 25 to the right. A node too wide for the screen gets both, and only their difference
    // remains.
    const float shift = std::max(0.f, kMargin - box.left()) - std::max(0.f, box.right() + kMargin - View::size().width);
    node->setPosition(node->getParent()->toLocal(box.center() + Vec2(shift, 0)));
}

}  // namespace

void TipSlot::show(TipNode* tip, Node* parent, Spot spot, float seconds) {
    hide();
    if (!tip) return;
    tip_ = tip;
    parent->addChild(tip, kZOrder);
    tip->showAction(spot.in(parent->getContentSize()));

    // These belong to the bubble and know nothing of the slot, which may go first.
    TouchListener* listener = tip->addTouchListener();
    listener->priority = -1;
    listener->onBegan = [tip](Touch&) {
        tip->hiddenAction();
        return false;
    };
    // The touch and the timeout may both come; the later hiddenAction then returns at once.
    if (seconds > 0) tip->scheduleOnce(kTimeoutKey, seconds, [tip] { tip->hiddenAction(); });
}

void TipSlot::showAt(TipNode* tip, Node* parent, const Node* target, float seconds) {
    if (!tip) return hide();
    // The tip's anchor lies on its arrow's side, so its mirror is the target's edge: (0.5, 0) for
    // Down gives (0.5, 1), the middle of the top.
    const Vec2 facingEdge = Vec2(1, 1) - tip->getAnchorPoint();
    show(tip, parent, parent->toLocal(target->toWorld(target->getContentSize().at(facingEdge))), seconds);
}

void TipSlot::hide() {
    if (TipNode* tip = get()) tip->hiddenAction();
}

TipNode* TipSlot::get() const {
    return tip_ && tip_->getParent() && !tip_->isHiding() ? tip_.get() : nullptr;
}

Node* showRisingTip(const std::string& text, Node* parent, Spot spot, const LabelStyle& style, float rise) {
    constexpr float kRiseSeconds = 0.8f, kFadeInSeconds = 0.3f, kStaySeconds = 0.5f, kFadeOutSeconds = 0.2f;
    LabelExt* label = place(makeText(text, style), parent, spot, kFloatingTipZOrder);
    label->setOpacity(0);
    label->run(
        act::sequence(act::group(act::sineOut(act::moveBy(kRiseSeconds, units(0, rise))), act::fadeIn(kFadeInSeconds)),
                      act::delay(kStaySeconds), act::sineIn(act::fadeOut(kFadeOutSeconds)), act::removeSelf()));
    return label;
}

Node* showFloatingTip(const std::string& text, Node* parent, Spot spot, const LabelStyle& style) {
    // A dialog hands its children on to its container, so the last notice is sought where the new one has gone.
    LabelExt* label = place(makeText(text, style), parent, spot, kFloatingTipZOrder);
    // Before the new label gets the tag, since it is already a child here and could be the one
    // removed.
    label->getParent()->removeChildByTag(kFloatingTipTag);
    label->setTag(kFloatingTipTag);
    nudgeOnScreen(label);

    NodeUtil::runShowAction(label);
    label->run(act::sineOut(act::moveBy(1.8f, units(0, 180))));
    // Waiting 1.4 s and fading 0.4 s ends together with the rise of 1.8 s.
    label->run(act::sequence(act::delay(1.4f), act::fadeOut(0.4f), act::removeSelf()));
    return label;
}

}  // namespace plumvale
