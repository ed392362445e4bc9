/*
 * Builds a two-sided card from two stacked sprites, the back shown and the front hidden, with the
 * reward's picture a child of the front so that both appear together. Turning the card squeezes
 * one sprite to nothing and then opens the other, and which side is up is read from the front's
 * visibility rather than kept in a flag. The sparks are a separate step, which the caller starts
 * for itself.
 */
#include "liveops-ui/StarChestReward.h"

#include "ui/Kit.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

constexpr float kHalfTurnSeconds = 0.2f;
constexpr float kRewardScale = 1.2f;
constexpr float kParticleScale = 0.3f;
constexpr int kParticleZOrder = 100;

/// A sheet of sparks on each edge, thrown outwards.
struct EdgeSparks {
    GameParticleType type;
    Coordinate x;
    Coordinate y;
};
constexpr EdgeSparks kEdgeSparks[] = {
    {GameParticleType::StarChestReward1, kRightEdge - 40, kMid},
    {GameParticleType::StarChestReward2, 40, kMid},
    {GameParticleType::StarChestReward3, kMid, kTopEdge - 40},
    {GameParticleType::StarChestReward4, kMid, 40},
};

}  // namespace

bool StarChestReward::initWithReward(Reward* reward) {
    // Without a reward the build stops here, before a sprite exists, so code that holds a finished
    // card can rely on its reward and both faces.
    if (!reward || !Node::init()) return false;
    reward_ = reward;
    backFace_ = SpriteExt::create("StarChestClaimAlert/rewardBg_2.png");
    frontFace_ = SpriteExt::create("StarChestClaimAlert/rewardBg_1.png");
    setContentSize(backFace_->getContentSize());
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacity(true);

    place(backFace_, this);
    place(frontFace_, this)->setVisible(false);
    frontFace_->setCascadeOpacity(true);
    place(RewardNode::create(reward), frontFace_, {kMid, 280})->setScale(kRewardScale);
    return true;
}

bool StarChestReward::isFaceUp() const {
    // Turns true halfway through the turn, 0.2 s in, when the front is shown, not when it has
    // reached its full width at 0.4 s.
    return frontFace_->isVisible();
}

void StarChestReward::runOverturnAction() {
    // The card turns about its upright axis: the back narrows away, then the front widens in.
    backFace_->run(act::sequence(act::scaleTo(kHalfTurnSeconds, 0, 1), act::hide()));
    // Set before the wait, so that the front is edge-on when it is shown; at full width it would
    // flash up before widening.
    frontFace_->setScaleX(0);
    frontFace_->run(act::sequence(act::delay(kHalfTurnSeconds), act::show(), act::scaleTo(kHalfTurnSeconds, 1, 1)));
}

void StarChestReward::runShowParticle() {
    SoundManager::playEffect(SoundEffect::ShowReward);
    for (const EdgeSparks& sparks : kEdgeSparks) {
        ParticleEmitter* emitter = GameParticleManager::getInstance()->createParticleWithType(sparks.type);
        if (!emitter) continue;
        // Spent emitters take themselves off the card, so repeated bursts don't pile up as
        // children.
        emitter->setRemoveWhenDone(true);
        place(emitter, this, {sparks.x, sparks.y}, kParticleZOrder)->setScale(kParticleScale);
    }
}

}  // namespace plumvale
