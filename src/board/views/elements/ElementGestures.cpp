// What an element's icon does in place: landing, being pushed, hinting, waiting to explode and appearing.

#include "board/views/elements/ElementNode.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

// The tags keep the gestures on one icon apart, so each can be found and stopped by itself.
enum GestureTag { kHintTag = 100, kReboundTag = 200, kPulseTag = 300, kBounceTag = 400 };

constexpr int kSparksZ = 100;

// A rebound and a bounce both move the icon from its centre, so neither may start while the other
// runs. A bounce still in its delay counts as running.
bool isJolted(const Node& icon) {
    return icon.getActionByTag(kReboundTag) || icon.getActionByTag(kBounceTag);
}

/// For a piece that takes part in the hinted match.
Action* wobble() {
    // The turns take six of these, 0.8 seconds in all, within the 1 second of the scaling.
    constexpr float kQuarter = 0.4f / 3;
    return act::group(act::sequence(act::scaleTo(0.5f, 1.05f), act::scaleTo(0.5f, 1)),
                      act::sequence(act::rotateTo(kQuarter, -3), act::rotateTo(2 * kQuarter, 3),
                                    act::rotateTo(2 * kQuarter, -3), act::rotateTo(kQuarter, 0)));
}

/// For the piece that is to be moved.
Action* nudge(Vec2 home, Vec2 offset) {
    // Both sequences last 1 second, so the icon is back at its size and its place together.
    return act::group(act::sequence(act::scaleTo(0.4f, 1.05f), act::delay(0.2f), act::scaleTo(0.4f, 1)),
                      act::sequence(act::moveTo(0.35f, home + offset), act::moveTo(0.15f, home + offset * 0.8f),
                                    act::moveTo(0.15f, home + offset), act::moveTo(0.35f, home)));
}

}  // namespace

// Answers true only when such an action was running, which tells callers whether there is a scale
// or rotation to restore. The icon returns to the centre because a move may be cut off halfway.
bool ElementNode::stopIconAction(int tag) {
    if (!iconSprite_ || !iconSprite_->getActionByTag(tag)) return false;
    iconSprite_->stopActionByTag(tag);
    iconSprite_->setPosition(center());
    return true;
}

// Leaves the hint running; that has its own stop.
void ElementNode::stopGestures() {
    stopReboundAction();
    stopBounceAction();
    stopReadyExplodeAction();
}

void ElementNode::runReboundAction(GravityType gravity) {
    if (!iconSprite_ || data_->isLocked() || isJolted(*iconSprite_)) return;
    // The icon dips 8 units with gravity, swings back 4 beyond its centre and then settles.
    const Vec2 offset = screenStep(gravity) * units(8);
    iconSprite_->run(
        act::easeOut(act::sequence(act::moveTo(0.15f, center() + offset), act::moveTo(0.15f, center() - offset / 2),
                                   act::moveTo(0.15f, center())),
                     1.3f),
        kReboundTag);
}

void ElementNode::stopReboundAction() {
    if (stopIconAction(kReboundTag)) iconSprite_->setScale(1);
}

void ElementNode::runBounceAction(Vec2 offset, float delay) {
    if (!iconSprite_ || isJolted(*iconSprite_)) return;
    iconSprite_->run(act::sequence(act::delay(delay), act::sineOut(act::moveTo(0.18f, center() + offset)),
                                   act::sineIn(act::moveTo(0.18f, center()))),
                     kBounceTag);
}

void ElementNode::stopBounceAction() {
    stopIconAction(kBounceTag);
}

void ElementNode::runHintAction(MatchDirection direction) {
    stopGestures();
    // A hint that already runs goes on undisturbed, so asking again doesn't restart it.
    if (!iconSprite_ || iconSprite_->getActionByTag(kHintTag)) return;
    const Vec2 offset = screenStep(TileUtils::toTileDirection(direction)) * tileSize() * 0.15f;
    Action* gesture = direction == MatchDirection::None ? wobble() : nudge(center(), offset);
    // The gesture and the pause take 1 second each, so the hint repeats every 2 seconds.
    iconSprite_->run(act::forever(act::sequence(gesture, act::delay(1))), kHintTag);
}

void ElementNode::stopHintAction() {
    if (!stopIconAction(kHintTag)) return;
    iconSprite_->setScale(1);
    iconSprite_->setRotation(0);
}

void ElementNode::runReadyExplodeAction() {
    if (data_->getLockedType() != LockedType::None) return;
    // The hint scales the icon just as the pulse does, and both at once would fight over its size.
    stopBounceAction();
    stopReboundAction();
    stopHintAction();

    // Poor devices get the pulse without the particles. Sparks that are already there are kept.
    if (!readyExplodeParticle_ && !VTResolutionManager::sharedInstance()->isPoorDevice()) {
        auto* sparks = GameParticleManager::getInstance()->createParticleWithType(GameParticleType::ReadyExplode);
        readyExplodeParticle_ = place(sparks, contentNode_, kCentered, kSparksZ);
        if (sparks) sparks->setScale(0.3f);
    }
    // A second pulse would outlive the one stop that the piece gets.
    if (iconSprite_ && !iconSprite_->getActionByTag(kPulseTag)) {
        iconSprite_->run(act::forever(act::sequence(act::scaleTo(0.25f, 1.15f), act::scaleTo(0.25f, 1))), kPulseTag);
    }
}

void ElementNode::stopReadyExplodeAction() {
    // Moving the emitter out empties the field at once, so a new wait can make fresh sparks while
    // the old ones fade for 0.2 seconds and then remove themselves.
    if (const Retained<ParticleEmitter> sparks = std::move(readyExplodeParticle_)) {
        sparks->stopEmitting();
        sparks->run(act::sequence(act::delay(0.2f), act::removeSelf()));
    }
    if (!iconSprite_) return;
    iconSprite_->stopActionByTag(kPulseTag);
    // The pulse may stop at any size up to 1.15, so the scale is put back.
    iconSprite_->setScale(1);
}

void ElementNode::runAppearAction() {
    if (!iconSprite_) return;
    // The swing adds up to six of these: a half, four in the repeat, one and a half more. That
    // makes 1 second, the same as the swell.
    constexpr float kSwing = 1 / 6.f;
    Action* swell = act::sequence(act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 1));
    Action* swing = act::sequence(act::rotateTo(kSwing / 2, 10),
                                  act::repeat(2, act::sequence(act::rotateTo(kSwing, -10), act::rotateTo(kSwing, 10))),
                                  act::rotateTo(kSwing, -10), act::rotateTo(kSwing / 2, 0));
    // It runs without a gesture tag, so the stops above don't find it.
    iconSprite_->run(act::group(act::sineInOut(swell), act::easeInOut(swing, 1.2f)));
}

}  // namespace plumvale
