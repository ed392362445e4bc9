// How an element travels along its fall path, round corners and through portals.

#include "board/views/ViewParts.h"
#include "board/views/elements/ElementLockedNode.h"
#include "board/views/elements/ElementNode.h"
#include "ui/pictures/ClippingRectangleNodeExt.h"

namespace plumvale {
namespace {

// Speeds are in points per second: from rest, 840 would be reached after 0.56 seconds.
constexpr float kAcceleration = 1500;
constexpr float kTopSpeed = 840;
constexpr int kClipZ = -1;

// Offsets are cut to one cell, so only their signs count: two rows down in the same column reads
// kByOffset[2][1], which is Down.
TileDirection directionBetween(TilePoint from, TilePoint to) {
    using enum TileDirection;
    constexpr TileDirection kByOffset[3][3] = {{UpLeft, Up, UpRight}, {Left, None, Right}, {DownLeft, Down, DownRight}};
    const TilePoint offset = to - from;
    return kByOffset[1 + std::clamp(offset.getRow(), -1, 1)][1 + std::clamp(offset.getCol(), -1, 1)];
}

// A step with an entering gravity is a portal jump; its cell is the exit, not a neighbour to slide
// to.
bool isJump(const MoveTilePoint& step) {
    return step.getEnterGravity() != GravityType::None;
}

/// The strip of a rectangle that lies on one side of it and takes that share of it.
Rect stripOf(Size size, Vec2 side, float share) {
    if (side == Vec2()) return {};
    // An axis on which the side is 0 keeps its full length. The right side of a 100 by 100
    // rectangle with a share of 0.25 gives a strip 25 wide and 100 high, starting at x 75.
    const Size strip{size.width * (side.x == 0 ? 1 : share), size.height * (side.y == 0 ? 1 : share)};
    return {(size - strip).at({side.x > 0, side.y > 0}), strip};
}

}  // namespace

void ElementNode::addMoveTilePoint(int row, int col, GravityType enterGravity, GravityType exitGravity) {
    stopReboundAction();
    stopReadyExplodeAction();
    MoveTilePoint& step = movePath_.emplace_back(row, col);
    step.setEnterGravity(enterGravity);
    step.setExitGravity(exitGravity);
    // The start is taken only when none is set, so steps added during a fall extend the path
    // without moving its origin.
    if (!moveFrom_) moveFrom_.emplace(getRow(), getCol());
}

// Advances at most one step of the path per call. On arrival the node is not snapped to the cell,
// so what it travelled too far counts towards the next step.
void ElementNode::update(float seconds) {
    if (movePath_.empty()) return;
    if (!moveTo_) moveToNextTilePoint();
    updateVelocity(seconds);

    // A diagonal goes at full speed on both axes, and so keeps pace with the pieces that fall beside it.
    const Vec2 position = getPosition() + screenStep(moveDirection_) * (speed_ * seconds);
    bool arrived = false;
    if (isJump(*moveTo_)) {
        arrived = advancePortalJump(position);
    } else {
        updatePosition(position);
        arrived = checkMoveDone(position, getMoveToPosition());
    }
    if (!arrived) return;
    movePath_.pop_front();
    moveToNextTilePoint();
}

void ElementNode::updateVelocity(float seconds) {
    speed_ = std::min(speed_ + kAcceleration * seconds, kTopSpeed);
}

// During a portal jump the lock sits inside the clipped content and moves with it; otherwise it is
// a separate node that has to be moved along.
void ElementNode::updatePosition(Vec2 position) {
    setPosition(position);
    if (lockedNode_ && !clip_.node) lockedNode_->setPosition(position);
}

// The dot product is the distance past the target. Falling down, the axis is (0, -1), so y 98
// against a target of 100 gives 2 and the step is done.
bool ElementNode::checkMoveDone(Vec2 position, Vec2 target) const {
    // One axis decides. A step that goes nowhere is done at once.
    Vec2 axis = screenStep(moveDirection_);
    if (moveDirection_ == TileDirection::UpLeft) axis.y = 0;
    if (axis.y != 0) axis.x = 0;
    return (position - target).dot(axis) >= 0;
}

// Called before the first step and after each finished one. With an empty path it clears both
// ends, which makes the next path start afresh, and settles on the centre of the element's own
// cell.
void ElementNode::moveToNextTilePoint() {
    if (movePath_.empty()) {
        moveFrom_.reset();
        moveTo_.reset();
        updatePosition(TilePositionUtil::getTilePosition(getTilePoint()));
        return;
    }
    // moveTo_ still holds the finished step although the path has dropped it, and that cell is
    // where the next one begins.
    if (moveTo_) moveFrom_ = moveTo_;
    moveTo_ = movePath_.front();

    const TileDirection direction =
        isJump(*moveTo_) ? TileUtils::transformTileDirection(moveTo_->getEnterGravity(), TileDirection::Down)
                         : directionBetween(*moveFrom_, *moveTo_);
    if (std::exchange(moveDirection_, direction) != direction) {
        // What it overshot the corner by, it has already travelled the new way.
        const Vec2 corner = getMoveFromPosition();
        // The step is normalized so that a diagonal covers the same distance: 5 points past the
        // corner become about 3.5 on each axis.
        updatePosition(corner + screenStep(direction).normalized() * getPosition().distanceTo(corner));
    }
    if (isJump(*moveTo_)) startPortalJump();
}

void ElementNode::didMoveDone(GravityType gravity) {
    runReboundAction(gravity);
    speed_ = kStartSpeed;
    updatePosition(TilePositionUtil::getTilePosition(getTilePoint()));
}

// ---- Portals

void ElementNode::startPortalJump() {
    copyNode_ = createWithData(data_);
    if (!copyNode_) return;

    const float travelled = getPosition().distanceTo(getMoveFromPosition());
    copyNode_->setPosition(copyPosition(travelled));
    if (data_->isLocked()) {
        place(ElementLockedNode::create(data_->getLockedType(), data_->getLockedValue()), copyNode_->contentNode_);
    }
    if (copyCallback_) copyCallback_(copyNode_);
    // The lock moves into the content so that the clipping cuts it together with the icon. The
    // copy has a lock of its own.
    if (lockedNode_) {
        lockedNode_->removeFromParent();
        place(lockedNode_.get(), contentNode_);
    }
    startClippingMode(false, moveTo_->getEnterGravity(), travelled / tileSize());
    copyNode_->startClippingMode(true, moveTo_->getExitGravity(), travelled / tileSize());
}

// The jump lasts one tile along the entering gravity. Past that, the node appears at the exit
// cell, moved on by the overshoot in the exit direction.
bool ElementNode::advancePortalJump(Vec2 position) {
    const Vec2 start = getMoveFromPosition();
    const Vec2 inside = start + screenStep(moveTo_->getEnterGravity()) * tileSize();
    if (checkMoveDone(position, inside)) {
        endPortalJump(getMoveToPosition() + screenStep(moveTo_->getExitGravity()) * position.distanceTo(inside));
        return true;
    }
    if (copyNode_) {
        const float travelled = position.distanceTo(start);
        setClippingPercent(travelled / tileSize());
        copyNode_->setClippingPercent(travelled / tileSize());
        copyNode_->setPosition(copyPosition(travelled));
    }
    updatePosition(position);
    return false;
}

void ElementNode::endPortalJump(Vec2 position) {
    // Clipping must end before the position is set, because updatePosition leaves the lock alone
    // while a clip exists.
    endClippingMode();
    discard(copyNode_);
    updatePosition(position);
    // It now travels the way that it came out, which the next step must know to turn its overshoot.
    moveDirection_ = TileUtils::transformTileDirection(moveTo_->getExitGravity(), TileDirection::Down);
    if (!lockedNode_) return;
    lockedNode_->removeFromParent();
    if (lockCallback_) lockCallback_(lockedNode_);
}

// The copy starts one tile before the exit cell and reaches its centre when a whole tile has been
// travelled.
Vec2 ElementNode::copyPosition(float distanceTravelled) const {
    return getMoveToPosition() + screenStep(moveTo_->getExitGravity()) * (distanceTravelled - tileSize());
}

void ElementNode::startClippingMode(bool entering, GravityType gravity, float share) {
    if (clip_.node) return;
    clip_ = {ClippingRectangleNodeExt::create(), entering, gravity};
    clip_.node->setCascadeOpacity(true);
    addChild(clip_.node, kClipZ);
    contentNode_->removeFromParent(Cleanup::No);
    clip_.node->addChild(contentNode_);
    setClippingPercent(share);
}

// At a share of 0.25 under downward gravity, the copy shows its bottom quarter and the original
// its top three quarters, so together they make one whole element.
void ElementNode::setClippingPercent(float share) {
    if (!clip_.node) return;
    const Vec2 front = screenStep(clip_.gravity);
    clip_.node->setClippingRegion(clip_.entering ? stripOf(getContentSize(), front, share)
                                                 : stripOf(getContentSize(), -front, 1 - share));
}

void ElementNode::endClippingMode() {
    if (!clip_.node) return;
    contentNode_->removeFromParent(Cleanup::No);
    addChild(contentNode_);
    // An empty clip_.node is what marks clipping as off, so this also lets the next jump start its
    // own.
    discard(clip_.node);
}

}  // namespace plumvale
