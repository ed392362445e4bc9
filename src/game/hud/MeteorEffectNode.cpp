/*
 * Flies a node from one point to another at a speed that sets the duration, then fades, shrinks
 * and removes it. Meanwhile update reveals and stretches the tail by the distance covered so far.
 */
#include "game/hud/MeteorEffectNode.h"

#include <numbers>

#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kSpeed = units(3000);
constexpr float kLongestStretch = 1.5f;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

}  // namespace

bool MeteorEffectNode::init() {
    setCascadeOpacity(true);
    tail_ = place(ProgressTimerExt::create(SpriteExt::create("GameLayer/bonusMovesMeteor.png")), this, kCentered,
                  anchor::kTop);
    tail_->setBar(anchor::kTop, {0, 1});
    return true;
}

float MeteorEffectNode::calculateShootDuration(Vec2 start, Vec2 target, float speedFactor) {
    // At factor 1 a path of 1500 units takes half a second, at factor 2 a quarter. The factor must
    // not be zero.
    return (target - start).length() / (kSpeed * speedFactor);
}

float MeteorEffectNode::shootWithPosition(Vec2 start, Vec2 target, float speedFactor) {
    setPosition(start_ = start);
    const Vec2 path = target - start;
    // A flight straight up leaves the tail unturned; one to the right turns it by 90 degrees.
    tail_->setRotation(90 - std::atan2(path.y, path.x) * kDegreesPerRadian);
    scheduleUpdate();

    const float seconds = calculateShootDuration(start, target, speedFactor);
    run(act::sequence(act::easeIn(act::moveTo(seconds, target), 1.4f),
                      act::group(act::fadeOut(0.2f), act::scaleTo(0.2f, 0.5f)), act::removeSelf()));
    return seconds;
}

void MeteorEffectNode::update(float) {
    // Distance in tail lengths. At 0.5 half the tail shows, unstretched; at 1.2 it is stretched to
    // 1.2, and from 1.5 on it grows no more.
    const float tailsFlown = (getPosition() - start_).length() / std::max(tail_->height(), 1.f);
    tail_->setPercentage(tailsFlown * 100);
    tail_->setScaleY(std::clamp(tailsFlown, 1.f, kLongestStretch));
}

}  // namespace plumvale
