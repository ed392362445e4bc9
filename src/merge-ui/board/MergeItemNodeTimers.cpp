/*
 * Shows the clock and the bubble countdown of an item, polls the item data from a named timer, and
 * reports the end as an event that carries only the item's tile. The page listens for these
 * events, looks up the node on that tile again and decides what happens to it. Nothing here counts
 * time itself: progress and seconds come from the item data.
 */
#include "core/events/VTEventCenter.h"
#include "engine/graphics/ProgressView.h"
#include "merge-ui/board/MergeItemNode.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

// A producer's recharge, a box's opening and a bubble's life. Each timer stops itself before it posts its end, so
// that every run posts once.

namespace plumvale {
namespace {

constexpr std::string_view kClockTimer = "clock";
constexpr std::string_view kBubbleTimer = "bubble";
constexpr const char* kClockFillFrame = "MergeItem/clock_2.png";
constexpr const char* kTimeDigits = "MergeItem/TimeNumber/";
constexpr float kTimeWidth = 180;
constexpr float kTimeY = 40;
constexpr int kBubbleLabelZOrder = 2;
constexpr int kClockZOrder = 4;

void post(std::string_view event, const MergeItemNode& node) {
    VTEventCenter::post(event, MergeTilePos::create(node.getRow(), node.getCol()));
}

}  // namespace

void MergeItemNode::showClock() {
    if (clockShown_) return;
    clockShown_ = true;
    SpriteExt* background = showBadge(Badge::ClockBackground);
    if (!clockProgress_) {
        clockProgress_ = ProgressView::create(SpriteExt::createWithSpriteFrameName(kClockFillFrame));
        clockProgress_->setRadial(true);
        overlayNode_->addChild(clockProgress_, kClockZOrder);
        // The place is copied from the badge once, when the fill is made, so the badge has to
        // exist first.
        clockProgress_->setPosition(background->getPosition());
    }
    clockProgress_->setVisible(true);
    updateClock();
    schedule(kClockTimer, 0, [this] { updateClock(); });
}

void MergeItemNode::hiddenClock() {
    if (!clockShown_) return;
    clockShown_ = false;
    unschedule(kClockTimer);
    hideBadge(Badge::ClockBackground);
    if (clockProgress_) clockProgress_->setVisible(false);
}

void MergeItemNode::updateClock() {
    if (!clockShown_ || !item_) return;
    clockProgress_->setPercentage(item_->getRemainPercentage());
    if (item_->isItemProduce()) {
        if (item_->getProduceData()->getCapacity() < 1) return;
        // Hidden before the post, so a handler that shows the clock again starts a new run.
        hiddenClock();
        post(kCustomEvent_ItemChargeFinished, *this);
        return;
    }
    if (!item_->isItemBox() || item_->getBoxData()->isUnlocking()) return;
    updateNode();
    post(kCustomEvent_ItemUnlockFinished, *this);
}

void MergeItemNode::showBubble() {
    showBadge(Badge::Bubble);
    if (!bubbleLabel_) {
        // The label hangs on the icon node, so it floats and breathes with the bubble. It is empty
        // until updateBubble() writes the time.
        bubbleLabel_ = place(VTLabelSpriteFrame::create("", kTimeDigits), iconNode_.get(),
                             Spot(Vec2{width() / 2, designPoint(0, kTimeY).y}), kBubbleLabelZOrder);
        bubbleLabel_->setPerfectWidth(designPoint(kTimeWidth, 0).x);
    }
    bubbleLabel_->setVisible(true);
    schedule(kBubbleTimer, 0, [this] { updateBubble(); });
}

void MergeItemNode::hiddenBubble() {
    unschedule(kBubbleTimer);
    hideBadge(Badge::Bubble);
    if (bubbleLabel_) bubbleLabel_->setVisible(false);
}

void MergeItemNode::updateBubble() {
    if (!item_) return;
    const int seconds = item_->getRemainSeconds();
    if (seconds >= 1) {
        bubbleLabel_->setString(CommonUtil::secondsFormatting(seconds, true));
        return;
    }
    unschedule(kBubbleTimer);
    post(kCustomEvent_ItemBubbleDisappear, *this);
    // The bubble may outlive its time, since the page leaves a selected one on the board; the
    // label then stays at zero.
    bubbleLabel_->setString("00:00");
}

}  // namespace plumvale
