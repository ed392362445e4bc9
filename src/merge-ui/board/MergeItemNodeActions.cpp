/*
 * Animates a board item on three levels: the node itself moves over the board, the icon node
 * bounces, shrinks and floats, and the overlay node leans or swells for hints. Each level runs its
 * own actions, so stopping those of one leaves the others going. The methods that return seconds
 * only start their actions and come straight back; a caller such as the page waits that long
 * before it sets the item to rest or removes it.
 */
#include <cmath>

#include "merge-ui/board/Burst.h"
#include "merge-ui/board/MergeItemNode.h"
#include "merge/MergeConstants.h"
#include "ui-lib/widgets/VTActions.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/merge/MergeItemRes.h"

// The short animations of a board item. Those that return a time return when the item may rest again.

namespace plumvale {
namespace {

// Tags pick one loop out of the actions on a node. The two hint tags tell stopHintAction() whether
// the overlay is still hinting or already on its way back.
constexpr int kBubbleIdleTag = 10000;
constexpr int kHintTag = 20000;
constexpr int kHintReturnTag = 20001;
constexpr int kBurstZOrder = 1;
constexpr int kAccelerateZOrder = 5;
constexpr int kHintGlowZOrder = 5;
constexpr float kMoveTime = 0.15f;
constexpr float kPulseTime = 0.4f;
constexpr float kUpgradeTime = 0.2f;
constexpr float kFlightTime = 0.5f;
constexpr float kPopTime = 0.4f;
constexpr float kAccelerateWait = 0.45f;
constexpr float kHintHalf = 0.5f;
constexpr float kHintRest = 2;
constexpr int kHintRepeats = 3;
constexpr float kBubbleFloat = 10;
constexpr float kBubbleBreath = 0.8f;
constexpr Color kLockedTint{200, 200, 200};

/// The bounce that ends most animations: 0.4 s around `scale`.
Action* pulse(float scale = 1) {
    // The four steps of 0.1 s add up to kPulseTime, which callers return, so the two must change
    // together. With a scale of 0.5 the node passes 0.6, 0.45 and 0.55 and ends at 0.5.
    return act::sequence(act::sineInOut(act::scaleTo(0.1f, 1.2f * scale)),
                         act::sineInOut(act::scaleTo(0.1f, 0.9f * scale)),
                         act::sineInOut(act::scaleTo(0.1f, 1.1f * scale)), act::sineOut(act::scaleTo(0.1f, scale)));
}

/// Three leans or swells, then a rest, for ever.
Action* hintLoop(Action* out, Action* back) {
    return act::forever(act::sequence(act::repeat(kHintRepeats, act::sequence(out, back)), act::delay(kHintRest)));
}

}  // namespace

void MergeItemNode::runTapAction() {
    if (!item_ || item_->getItemLockedLevel() == ItemLockedLevel::Covered) return;
    // This stops a bubble's float as well, which is why the float is started again at the end.
    iconNode_->stopAllActions();
    iconNode_->setScale(1);
    iconNode_->run(act::sequence(act::sineOut(act::scaleTo(0.05f, 0.6f)), pulse(),
                                 act::call([this] { startBubbleIdleAction(); })));
}

float MergeItemNode::runMoveAction() {
    if (item_ && item_->isItemBubble()) stopBubbleIdleAction();
    // This also drops what waits on the node itself, such as the delayed part of
    // runUpgradeAction() or runUnlockAction(), so such work has to be queued after the move.
    stopAllActions();
    run(act::sequence(act::sineOut(act::moveTo(kMoveTime, getTilePosition())),
                      act::call([this] { startBubbleIdleAction(); })));
    return kMoveTime;
}

float MergeItemNode::runUpgradeAction(float delay) {
    run(act::after(delay, [this] {
        iconNode_->stopAllActions();
        iconNode_->setScale(1);
        // The picture is swapped when the icon is smallest. With a delay of 0.1 the burst starts
        // at 0.15, the swap comes at 0.25, the returned time is 0.3 and the icon settles at 0.45.
        iconNode_->run(act::sequence(act::sineOut(act::scaleTo(0.15f, 0.25f)), act::call([this] { updateNode(); }),
                                     act::sineInOut(act::scaleTo(0.1f, 1.1f)), act::sineOut(act::scaleTo(0.1f, 1))));
    }));
    playBurst(this, UISpineFileID::ItemMerge, "Merge", center(), kBurstZOrder, delay + 0.05f);
    return delay + kUpgradeTime;
}

void MergeItemNode::runDismissAction() {
    iconNode_->run(act::sineOut(act::scaleTo(kMoveTime, 0.25f)));
    // Clears the node's own actions only, so the icon's shrink goes on. Shrink and move share
    // kMoveTime, and both are done when the node removes itself.
    stopAllActions();
    run(act::sequence(act::sineOut(act::moveTo(kMoveTime, getTilePosition())), act::removeSelf()));
}

// The node stays in the scene; the caller removes it after the returned time, which is just over
// the 0.2 s of the shrink. Hiding the clock also stops its timer.
float MergeItemNode::runDestoryAction() {
    hiddenEnergy();
    hiddenProduce();
    hiddenClock();
    hiddenMax();
    hiddenCount();
    if (item_ && item_->isChecked()) setChecked(false);
    iconNode_->run(act::sineOut(act::scaleTo(0.2f, 0)));
    stopAllActions();
    return 0.21f;
}

float MergeItemNode::runRollbackAction() {
    iconNode_->stopAllActions();
    iconNode_->setScale(1);
    hiddenEnergy();
    hiddenProduce();
    iconNode_->run(
        act::sequence(act::sineOut(act::scaleTo(0.05f, 0.6f)), act::call([this] { updateNode(); }), pulse()));
    return 0.45f;
}

float MergeItemNode::runCancelAction() {
    stopAllActions();
    iconNode_->stopAllActions();
    iconNode_->run(pulse());
    return kPulseTime;
}

float MergeItemNode::runProduceAction(MergeTilePos* from, float delay) {
    if (!from) return runProduceAction(delay);
    const Vec2 source = MergeTileUtil::getTilePosition(from->getRow(), from->getCol());
    const Vec2 target = getTilePosition();
    const float tile = MergeTileUtil::getTileSize();
    // The control points bend the flight. Going up, it leaves vertically and comes in from the
    // side; otherwise it leaves sideways and drops onto the target. With a tile of 100, a target 3
    // rows up and 2 columns to the right gives a = 60 and b = 40: first lies 60 above the source,
    // second 40 left of the target.
    const float a = 0.2f * static_cast<float>(std::abs(getRow() - from->getRow())) * tile;
    const float b = 0.2f * static_cast<float>(std::abs(getCol() - from->getCol())) * tile;
    const bool rightwards = target.x > source.x;
    Vec2 first;
    Vec2 second;
    if (target.y > source.y) {
        first = {source.x, source.y + a};
        second = {rightwards ? target.x - b : target.x + b, target.y};
    } else {
        first = {rightwards ? source.x + b : source.x - b, source.y};
        second = {target.x, target.y + a};
    }
    setPosition(source);
    run(act::sequence(act::delay(delay), act::bezierTo(kFlightTime, first, second, target),
                      act::call([this] { runCreateAction(0, false); })));
    iconNode_->stopAllActions();
    // Scale 0 hides the icon during the delay, while the node already stands on the source tile.
    // The growth takes 0.75 s, so the icon still settles for 0.25 s after landing.
    iconNode_->setScale(0);
    iconNode_->run(act::sequence(act::delay(delay), act::sineOut(act::scaleTo(0.3f, 1.5f)),
                                 act::sineOut(act::scaleTo(0.2f, 0.75f)), act::sineInOut(act::scaleTo(0.15f, 1.1f)),
                                 act::sineOut(act::scaleTo(0.1f, 1)), act::call([this] { startBubbleIdleAction(); })));
    return delay + kFlightTime;
}

float MergeItemNode::runPopAction(Vec2 from) {
    setPosition(from);
    run(act::sequence(act::sineInOut(act::moveTo(kPopTime, getTilePosition())),
                      act::call([this] { runCreateAction(0, false); })));
    iconNode_->stopAllActions();
    iconNode_->setScale(0.5f);
    iconNode_->run(act::sequence(act::sineOut(act::scaleTo(0.2f, 1.5f)), act::sineOut(act::scaleTo(0.2f, 0.9f)),
                                 act::sineInOut(act::scaleTo(0.15f, 1.1f)), act::sineOut(act::scaleTo(0.1f, 1))));
    return kPopTime;
}

float MergeItemNode::runProduceAction(float delay) {
    iconNode_->stopAllActions();
    iconNode_->setScale(0);
    iconNode_->run(act::sequence(act::delay(delay), pulse()));
    return delay + kPulseTime;
}

float MergeItemNode::runAccelerateAction() {
    playBurst(this, UISpineFileID::ItemAccelerate, "Accelerate", center(), kAccelerateZOrder);
    iconNode_->stopAllActions();
    iconNode_->setScale(1);
    iconNode_->run(act::sequence(act::delay(kAccelerateWait), pulse()));
    return kAccelerateWait + kPulseTime;
}

void MergeItemNode::runCreateAction(float delay, bool super) {
    playBurst(this, UISpineFileID::ItemCreate, super ? "SuperCreate" : "Create", center(), kBurstZOrder, delay);
}

void MergeItemNode::runBubbleDisappearAction() {
    hiddenMax();
    iconNode_->stopAllActions();
    iconNode_->setScale(1);
    // The picture is gone at 0.25 s, the bubble fades from 0.22 to 0.52 s, and the node removes
    // itself at 0.6 s, after both. A longer fade needs a later removal.
    if (iconSprite_) iconSprite_->run(act::sineOut(act::scaleTo(0.25f, 0)));
    if (SpriteExt* bubble = existing(Badge::Bubble)) {
        bubble->run(
            act::sequence(act::delay(0.22f), act::sineOut(act::group(act::scaleTo(0.3f, 2), act::fadeOut(0.3f)))));
    }
    if (bubbleLabel_) bubbleLabel_->setVisible(false);
    stopAllActions();
    setPosition(getTilePosition());
    run(act::sequence(act::delay(0.6f), act::removeSelf()));
}

float MergeItemNode::runUnlockBubbleAction() {
    // Stops the float by its tag, because stopBubbleIdleAction() does nothing once the item data
    // is no longer a bubble.
    iconNode_->stopActionByTag(kBubbleIdleTag);
    iconNode_->setScale(1);
    iconNode_->setPosition(overlayNode_->center());
    unschedule("bubble");
    if (Retained<SpriteExt>& bubble = badges_[static_cast<int>(Badge::Bubble)]) {
        bubble->run(
            act::sequence(act::sineOut(act::group(act::scaleTo(0.3f, 2), act::fadeOut(0.3f))), act::removeSelf()));
        // The sprite finishes its fade under its parent. Letting go of it here makes existing()
        // return null, so a later bubble gets a new sprite instead of the removed one.
        bubble = nullptr;
    }
    if (bubbleLabel_) bubbleLabel_->removeFromParent();
    bubbleLabel_ = nullptr;
    updateNode();
    if (iconSprite_) iconSprite_->run(pulse(MergeItemRes::getItemResScale(getItemID())));
    return kPulseTime;
}

float MergeItemNode::runSubmitOrderAction(Vec2 target, float endScale) {
    hiddenMax();
    hiddenClock();
    hiddenBubble();
    hiddenEnergy();
    hiddenProduce();
    hiddenChecked();
    setScale(1);
    constexpr float kTime = kMergeOrderSubmitDuration;
    // The two scalings take three quarters and one quarter of kTime, so they end together with the
    // move, and the node then removes itself.
    run(act::sequence(act::group(act::easeInOut(act::moveTo(kTime, target), 1.5f),
                                 act::sequence(act::sineOut(act::scaleTo(0.75f * kTime, 1.6f)),
                                               act::sineIn(act::scaleTo(0.25f * kTime, endScale)))),
                      act::removeSelf()));
    return kTime;
}

void MergeItemNode::runUnlockAction(float delay) {
    if (!item_) return;
    // The data changes at once, while the old picture may stay for the delay. redrawLock() reads
    // the level when it runs, not when it was queued.
    item_->unlock();
    if (delay <= 0) {
        redrawLock();
        return;
    }
    run(act::after(delay, [this] { redrawLock(); }));
}

void MergeItemNode::redrawLock() {
    switch (item_->getItemLockedLevel()) {
        case ItemLockedLevel::Free:
            hiddenLocked();
            tintIcon(color::kWhite);
            break;
        case ItemLockedLevel::Locked:
            showLocked();
            iconNode_->setVisible(true);
            tintIcon(kLockedTint);
            break;
        case ItemLockedLevel::Covered: break;
    }
}

void MergeItemNode::startBubbleIdleAction() {
    if (!item_ || !item_->isItemBubble()) return;
    const float middle = overlayNode_->height() / 2;
    const float low = middle - designPoint(0, kBubbleFloat).y;
    // Both sequences last 1.6 s and end at the middle height and scale 1, so the loop joins
    // without a jump. Callers in this file clear an earlier float first, as none is stopped here.
    iconNode_->run(act::forever(act::group(act::sequence(act::easeInOut(VTMoveY::create(kBubbleBreath, low), 1.2f),
                                                         act::easeInOut(VTMoveY::create(kBubbleBreath, middle), 1.2f)),
                                           act::sequence(act::easeInOut(act::scaleTo(kBubbleBreath, 1.05f), 1.2f),
                                                         act::easeInOut(act::scaleTo(kBubbleBreath, 1), 1.2f)))),
                   kBubbleIdleTag);
}

void MergeItemNode::stopBubbleIdleAction() {
    if (!item_ || !item_->isItemBubble()) return;
    iconNode_->stopActionByTag(kBubbleIdleTag);
    iconNode_->setScale(1);
    iconNode_->setPosition(overlayNode_->center());
}

// ---- Hints

void MergeItemNode::runHintAction(MergeTilePos* other) {
    if (!other) return;
    if (isLocked()) {
        runLockedHintAction();
    } else {
        runMergeHintAction(other);
    }
}

void MergeItemNode::runMergeHintAction(MergeTilePos* other) {
    if (!other) return;
    const Vec2 rest = center();
    const Vec2 towards = MergeTileUtil::getTilePosition(other->getRow(), other->getCol()) - getTilePosition();
    const float length = towards.length();
    // The lean is a fifth of a tile however far the partner is: with a tile of 100 and a partner
    // 300 to the right it is (20, 0). The test avoids a division by zero when both share a point.
    const Vec2 lean = length > 0 ? towards * (0.2f * MergeTileUtil::getTileSize() / length) : Vec2{};
    overlayNode_->stopAllActions();
    overlayNode_->setScale(1);
    overlayNode_->setPosition(rest);
    overlayNode_->run(
        hintLoop(act::sineOut(act::group(act::moveTo(kHintHalf, rest + lean), act::scaleTo(kHintHalf, 1.2f))),
                 act::sineOut(act::group(act::moveTo(kHintHalf, rest), act::scaleTo(kHintHalf, 1)))),
        kHintTag);
}

void MergeItemNode::runLockedHintAction() {
    overlayNode_->run(hintLoop(act::sineOut(act::scaleTo(kHintHalf, 1.2f)), act::sineOut(act::scaleTo(kHintHalf, 1))),
                      kHintTag);
}

void MergeItemNode::runInventoryHintAction() {
    runLockedHintAction();
}

void MergeItemNode::stopHintAction() {
    // The first call eases the overlay home in 0.5 s. A second call during that time puts it there
    // at once, and with neither tag running there is nothing to undo.
    if (overlayNode_->getActionByTag(kHintTag)) {
        overlayNode_->stopAllActions();
        overlayNode_->run(act::sineOut(act::group(act::moveTo(kHintHalf, center()), act::scaleTo(kHintHalf, 1))),
                          kHintReturnTag);
    } else if (overlayNode_->getActionByTag(kHintReturnTag)) {
        overlayNode_->stopActionByTag(kHintReturnTag);
        overlayNode_->setPosition(center());
        overlayNode_->setScale(1);
    }
}

void MergeItemNode::showHintAnimation() {
    if (hintShown_) return;
    hintShown_ = true;
    if (!hintAnimation_) {
        hintAnimation_ = place(loopSpine(UISpineFileID::ItemHint, "Hint"), this, Spot(center()), kHintGlowZOrder);
        if (!hintAnimation_) return;
    }
    hintAnimation_->setVisible(true);
    // Cancels a fade-out still running, whose closing hide() would make the glow vanish again.
    hintAnimation_->stopAllActions();
    hintAnimation_->setOpacity(0);
    hintAnimation_->run(act::sineOut(act::fadeIn(0.2f)));
}

void MergeItemNode::hiddenHintAnimation() {
    if (!hintShown_) return;
    hintShown_ = false;
    if (hintAnimation_) hintAnimation_->run(act::sequence(act::sineIn(act::fadeOut(0.2f)), act::hide()));
}

}  // namespace plumvale
