#include "board/rules/collectables/FishBoxes.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/CollectWhole.h"
#include "board/rules/shared/Throws.h"
#include "board/views/obstacles/BigFishBoxNode.h"
#include "board/views/obstacles/StagedKinds.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/motion/BezierUtil.h"
#include "ui/motion/MotionActions.h"

// Fish leap from a big box into the small ones, and are collected from there.

namespace plumvale {

namespace {

constexpr ElementValue kHoldsFish = 1;
constexpr float kLetOutTime = 0.25f;
constexpr float kSplashTime = 0.5f;
constexpr float kLeapSpeed = 600;
/// The fish is drawn facing left.
constexpr float kFishTurn = 270;

/// The vertical scale that keeps a fish's back up on that way.
float uprightScale(Vec2 from, Vec2 to) {
    return from.x < to.x ? -1 : 1;
}

/// From the mouth of the big box, `height` over the higher end.
Action* leap(Vec2 from, Vec2 to, float height) {
    const float top = std::max(from.y, to.y) + height;
    const Vec2 rise{std::lerp(from.x, to.x, 0.15f), top};
    const Vec2 fall{std::lerp(from.x, to.x, 0.85f), top};
    const float seconds = flightTime(BezierUtil::getBezierLength(from, rise, fall, to), kLeapSpeed, 0.5f, 0.8f);
    const float upright = uprightScale(from, to);
    return act::group(act::bezierTo(seconds, rise, fall, to),
                      act::sequence(act::scaleTo(0, 1, upright), act::scaleTo(seconds / 2, 1.1f, 1.1f * upright),
                                    act::scaleTo(seconds / 2, 1, upright)));
}

/// Returns the seconds until the fish has arrived.
float runFishFlyAction(Board& board, Node* fish, const BigFishBoxNode* big, const SmallFishBoxNode* small) {
    TileBoardLayer& view = *board.getTileBoardLayer();
    const Vec2 start = view.toLayerSpace(containerPosition(board, fish));
    const Vec2 mouth = view.toLocal(big->getFishOutPosition());
    // From the top row a full leap would leave the screen.
    const int tilesHigh = std::min(big->getRow(), small->getRow()) == 0 ? 2 : 3;
    Action* jump = leap(mouth, view.toLocal(small->getFishInPosition()), tilesHigh * tileSize());

    // The longer the leap, the quicker the run-up.
    const Vec2 halfway = lerp(start, mouth, 0.5f);
    Action* runUp = act::bezierTo(0.12f / jump->duration(), {halfway.x, start.y}, {mouth.x, halfway.y}, mouth);

    fish->setScaleY(fish->getScaleX() * uprightScale(start, mouth));
    view.addGameAnimation(start, fish, EffectZOrder::Normal);
    const float seconds = fish->run(act::sequence(runUp, jump, act::removeSelf()))->duration();
    fish->run(AutoRotate::create(kFishTurn));
    return seconds;
}

void didFlyFishIn(Board& board, SmallFishBoxNode* small) {
    small->runFlyFishInAction();
    later(board, kSplashTime, restElement, small);
}

/// False when there is no fish, or no box for it.
bool letFishOut(Board& board, BigFishBoxNode* big) {
    const ElementData* target = board.getLevel()->getTargetSmallFishBox();
    auto* small = target ? dynamic_cast<SmallFishBoxNode*>(board.getElementNode(target->getTilePoint())) : nullptr;
    Node* fish = big->getCollectFishAnimation();
    if (!small || !fish) return false;

    board.addActioningElement(small);
    board.getLevel()->removeSmallFishBox(target);
    later(board, runFishFlyAction(board, fish, big, small), didFlyFishIn, small);
    big->didFlyFishOut();
    return true;
}

void didFlyFishOut(Board& board, BigFishBoxNode* big) {
    if (big->getElementData()->getCapacity() > 0) return releaseElement(board, big);
    freeElementArea(board, big);
    raiseElement(board, big);
    big->runDismissAction();
}

void clearSmallFishBoxNode(Board& board, ElementNode* node) {
    auto* small = static_cast<SmallFishBoxNode*>(node);
    small->onExplode();
    collectWhole(board, small, small->getSpineAnimation(), GoalType::SmallFishBox, kElementBaseActionTime);
}

}  // namespace

void clearBigFishBoxNode(Board& board, ElementNode* node) {
    auto* big = static_cast<BigFishBoxNode*>(node);
    int sent = 0;
    while (sent < big->getCollectFishCount() && letFishOut(board, big)) ++sent;
    if (sent > 0) big->runFlyFishOutAction();
    big->clearCollectTiles();
    later(board, kLetOutTime, didFlyFishOut, big);
}

void clearSmallFishBoxMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* small : nodes) {
        if (small->getElementData()->getElementValue() == kHoldsFish) {
            startHit(board, small, clearSmallFishBoxNode);
        } else {
            ignoreHit(small);
        }
    }
}

}  // namespace plumvale
