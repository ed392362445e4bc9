/*
 * Sends a coin and a trail of particles from a board cell to the coin counter along one curve, and
 * adds the coins when they arrive. The adding is timed on the scene and not on the coin, so it
 * happens even if fadeAway has taken the pictures off early.
 */
#include "game/scene/BonusCoinFlights.h"

#include "board/ItemLayer.h"
#include "board/views/TilePositionUtil.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/SceneOrder.h"
#include "ui/Kit.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/effects/PlayArmature.h"
#include "ui/motion/BezierUtil.h"

namespace plumvale {
namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kSpeed = units(1800);
/// Further right, a swing to the side would leave the screen.
constexpr int kLastSwingingCol = 6;

Action* dieOut(ParticleEmitter* trail) {
    // The second's wait lets particles already in the air die out before the emitter goes.
    return act::sequence(act::call([trail] { trail->stopEmitting(); }), act::delay(1), act::removeSelf());
}

}  // namespace

void BonusCoinFlights::launch(TilePoint cell, int coins) {
    const Vec2 start = scene_.getItemLayer()->getTilePositionToWorldSpace(cell.getRow(), cell.getCol());
    const Vec2 target = scene_.getTopHubLayer()->getCoinsIconSpritePosition();
    const Vec2 control =
        start + Vec2(cell.getCol() <= kLastSwingingCol ? 2 * tileSize() : 0, 0.3f * std::abs(start.y - target.y));
    // At 1800 units a second a curve of 1260 units takes 0.7 s. Below 900 units the time stays at
    // 0.5 s, above 1530 at 0.85 s.
    const float seconds = std::clamp(BezierUtil::getBezierLength(start, start, control, target) / kSpeed, 0.5f, 0.85f);
    // Gives a new action at each call, so the coin and the trail each run their own over the same
    // curve and time.
    const auto fly = [&] { return act::sineInOut(act::bezierTo(seconds, start, control, target)); };

    ParticleEmitter* trail = GameParticleManager::getInstance()->createParticleWithType(GameParticleType::BonusCoins);
    if (place(trail, &scene_, start, scene_order::kEffect)) {
        // Hidden while the coin pops up in place; both set off after the same delay.
        trail->setVisible(false);
        trail->run(act::sequence(act::delay(kPopSeconds), act::show(), fly(), dieOut(trail)));
    }
    Node* coin = playArmature(GameAnimationType::BonusCoins, "Effect_BonusCoins", false);
    if (place(coin, &scene_, start, scene_order::kEffect)) {
        coin->run(act::sequence(act::delay(kPopSeconds), fly(), act::removeSelf()));
    }
    flights_.push_back({coin, trail});

    // The callback uses this object, which therefore has to last until the scene has run it.
    scene_.run(act::after(kPopSeconds + seconds, [this, coins] {
        scene_.getTopHubLayer()->addBonusCoins(coins);
        addCollectCoinsAnimation();
    }));
}

void BonusCoinFlights::addCollectCoinsAnimation() {
    if (burst_) return;
    burst_ = place(playArmatureOnce(GameAnimationType::CollectCoins, "Effect_CollectCoins"), &scene_,
                   scene_.getTopHubLayer()->getCoinsIconSpritePosition(), scene_order::kEffect);
}

void BonusCoinFlights::fadeAway() {
    // The list is emptied first, so a second call finds nothing to fade. The flights are not
    // stopped: a coin fades while it moves on.
    for (const auto& [coin, trail] : std::exchange(flights_, {})) {
        if (coin) coin->run(act::sequence(act::sineIn(act::fadeOut(0.5f)), act::removeSelf()));
        if (trail) trail->run(dieOut(trail));
    }
}

}  // namespace plumvale
