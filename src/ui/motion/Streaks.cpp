/*
 * Creates fading ribbons, and a head picture that drags one behind it. The ribbon is a separate
 * node under the head's parent, so the head passes its position, visibility and removal on to it.
 * Those calls use `streak_` unchecked, which is why `initWithFade` has to succeed before the node
 * is handed out.
 */
#include "ui/motion/Streaks.h"

#include "app/config/DataConfig.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "ui/layout/Place.h"
#include "ui/motion/MotionActions.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

MotionStreakExt* MotionStreakExt::create(float fadeSeconds, float minSegment, float stroke, Color color,
                                         Texture* texture) {
    auto* streak = build<MotionStreakExt>(fadeSeconds, minSegment, stroke, color, texture);
    const float deviceRate = DataConfig::shareInstance()->getDeviceFPS();
    // Takes the faster of the engine's step rate and the display's rate, so the reserve covers
    // either.
    if (streak) streak->reserveForRate(std::max<double>(Stage::kStepsPerSecond, deviceRate));
    return streak;
}

MotionStreakExt* MotionStreakExt::create(float fadeSeconds, float minSegment, float stroke, Color color,
                                         const std::string& textureFile) {
    return create(fadeSeconds, minSegment, stroke, color, TextureCache::load(textureFile));
}

StreakEffectNode* StreakEffectNode::create(float fadeSeconds, float minSegment, float stroke, Color color,
                                           Texture* texture) {
    auto* node = make<StreakEffectNode>();
    return node->initWithFade(fadeSeconds, minSegment, stroke, color, texture) ? node : nullptr;
}

StreakEffectNode* StreakEffectNode::create(float fadeSeconds, float minSegment, float stroke, Color color,
                                           const std::string& textureFile) {
    return create(fadeSeconds, minSegment, stroke, color, TextureCache::load(textureFile));
}

bool StreakEffectNode::initWithFade(float fadeSeconds, float minSegment, float stroke, Color color, Texture* texture) {
    streak_ = Trail::create(fadeSeconds, minSegment, stroke, color, texture);
    if (!streak_) return false;
    setCascadeOpacity(true);
    SpriteExt* head = SpriteExt::create("Effect/streakContent.png");
    setContentSize(head->getContentSize());
    place(head, this);
    return true;
}

void StreakEffectNode::showInNode(Node* parent, int zOrder) {
    if (!parent) return;
    // The ribbon is added with the same order as the head but before it, so the head follows it
    // among the siblings.
    parent->addChild(streak_, zOrder);
    parent->addChild(this, zOrder);
}

void StreakEffectNode::setPosition(Vec2 position) {
    // Has to run before the position is stored, since the heading comes from the old one. A move
    // straight to the right has angle 0 and gives a rotation of 90; an unchanged position has no
    // heading and keeps the rotation.
    if (position != getPosition()) setRotation(AutoRotate::rotationAlong(position - getPosition()));
    Node::setPosition(position);
    streak_->setPosition(position);
}

void StreakEffectNode::setVisible(bool visible) {
    Node::setVisible(visible);
    streak_->setVisible(visible);
}

void StreakEffectNode::cleanup() {
    Node::cleanup();
    // The parent holds the ribbon as its own child, so it would stay on screen if only the head
    // were removed.
    streak_->removeFromParent();
}

}  // namespace plumvale
