/*
 * Counts one goal down and shows either the number left or a finish mark, changing over whenever
 * the count crosses zero in either direction. Both init and collect leave that choice to
 * updateCountLabel, and collect adds the pulse and the burst.
 */
#include "game/hud/GoalNode.h"

#include "board/views/TilePositionUtil.h"
#include "board/views/elements/ElementRes.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {
namespace {

constexpr int kPulseActionTag = 100;
constexpr Spot kCountSpot{kRightEdge * 0.8f, kTopEdge * 0.2f};

enum ZOrder { kIconZOrder = 1, kCountZOrder, kBurstZOrder, kMarkZOrder };

Node* playEffect(GameAnimationType type, const char* movement, bool removeWhenFinished) {
    Armature* effect = GameAnimationManager::getInstance()->createArmatureWithType(type, removeWhenFinished);
    if (effect) effect->play(movement);
    return effect;
}

}  // namespace

bool GoalNode::init(GoalType type, int count) {
    goalType_ = type;
    count_ = count;
    setContentSize({tileSize(), tileSize()});
    setCascadeOpacity(true);
    setCascadeColor(true);
    icon_ = place(ElementRes::getGoalFrameName(type), this, kCentered, kIconZOrder);
    countLabel_ = place(VTLabelSpriteFrame::create("", "Goals/Count/"), this, kCountSpot, kCountZOrder);
    updateCountLabel(false);
    return true;
}

void GoalNode::collect(int amount, bool animated) {
    // Read before the subtraction, so the amount that finishes the goal still gets its animation.
    // With 2 left, collecting 3 gives -1 and pulses; whatever is collected after that does not.
    const bool wasFinished = count_ <= 0;
    count_ -= amount;
    updateCountLabel(animated);
    if (animated && !wasFinished) runCollectAction();
}

void GoalNode::updateCountLabel(bool animated) {
    countLabel_->setVisible(count_ > 0);
    if (count_ > 0) {
        countLabel_->setString(std::to_string(count_));
        // The count has risen above zero again. Clearing the field lets a new mark be made when
        // the goal is next finished.
        if (finishMark_) std::exchange(finishMark_, nullptr)->removeFromParent();
    } else if (!finishMark_) {
        finishMark_ = place(createFinishMark(animated), this, kCountSpot, kMarkZOrder);
    }
}

Node* GoalNode::createFinishMark(bool animated) {
    // The effect must not remove itself when it ends: it stays as the mark, and finishMark_ goes
    // on pointing to it.
    return animated ? playEffect(GameAnimationType::FinishGoal, "Effect_FinishGoal", false)
                    : SpriteExt::create("Goals/check.png");
}

void GoalNode::runCollectAction() {
    if (!icon_->getActionByTag(kPulseActionTag)) {
        icon_->run(act::sineInOut(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1))), kPulseActionTag);
    }
    // Nothing flies to the counter of a spreading goal, so nothing bursts there.
    if (goalType_ == GoalType::Carpet || (burst_ && burst_->getParent())) return;
    // This effect removes itself, hence the weak reference. While one is still playing, no second
    // is started.
    burst_ =
        place(playEffect(GameAnimationType::CollectGoal, "Effect_CollectGoal", true), this, kCentered, kBurstZOrder);
}

}  // namespace plumvale
