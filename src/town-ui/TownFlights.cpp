// What flies across the town: the stars just won, to the star chest, and the XP of a step, to the town's level.

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/values/VTRandom.h"
#include "engine/animation/ParticleEmitter.h"
#include "hub/map/NewStars.h"
#include "level/Level.h"
#include "town-ui/TownLayer.h"
#include "town/TownData.h"
#include "ui/Kit.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/rewards/RewardNode.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

using namespace new_stars;

// The stars rise from a quarter of the way up the screen, and turn as they fly to the chest.
constexpr float kStarsHeight = 0.25f;
constexpr float kToChestSeconds = 0.5f, kChestScale = 0.6f, kChestTurn = 90, kFadeSeconds = 0.2f;
constexpr float kSparkStopSeconds = 0.3f, kChainPause = 0.2f;

// Five icons burst from the reward, each on its own way to the town's level.
constexpr int kXPIcons = 5;
constexpr float kSpreadSeconds = 0.25f, kIconStagger = 0.06f, kIconPause = 0.02f;
constexpr float kMinFlight = 0.45f, kMaxFlight = 0.6f, kFlightJitter = 0.1f;
constexpr int kMinSpeed = 700, kMaxSpeed = 800;
constexpr int kXPIconZ = 2000;

UserData* user() {
    return DataManager::currentUser();
}

}  // namespace

bool TownLayer::checkNewStarLevel() {
    Level* level = user()->getNewStarLevel();
    if (!level) return false;
    // Cleared as soon as the level is fetched, so that a later call does not fly the same stars
    // again.
    user()->setNewStarLevelID(0);
    const int count = level->getNewStar();
    if (count < 1) {
        level->resetLevelStar();
        return false;
    }
    float longest = 0;
    for (int index = 0; index < count; ++index) longest = std::max(longest, flyStarToChest(count, index));
    playEffect(SoundEffect::Reward);
    level->resetLevelStar();
    // Auto popups are checked once the slowest star has finished, plus a pause: flights of 1.2,
    // 1.3 and 1.4 s give 1.6 s.
    delayCheckAutoPopup(longest + kChainPause);
    return true;
}

float TownLayer::flyStarToChest(int count, int index) {
    const Gathering gathering = gatheringOf(count, index);
    const Vec2 start = Vec2(View::size().width * 0.5f, View::size().height * kStarsHeight) + units(gathering.offset);
    const Vec2 risen = start + units(0, kRise);
    // The target belongs to the right panel, so its place goes through world space into this
    // layer's space, in which the star moves.
    const Vec2 chest = toLocal(getRightUIPanel()->toWorld(getMenuItemPosition(0, DirectionType::Right)));
    const float grow = growSeconds(index);
    // Each star hangs at the top for one more kStagger than the one before it, which spreads out
    // their departures for the chest.
    const float wait = kStagger * static_cast<float>(index);

    SpriteExt* star = place(kStarFrame, this, start, kStarZ);
    star->setRotation(gathering.turn);
    star->setScale(0);
    // chestStarActionDone runs once for each star, on arrival and before the fade, so the chest
    // need not wait for the star to vanish.
    star->run(act::sequence(
        act::sineOut(act::group(act::scaleTo(grow, 1), act::moveTo(grow, risen))), act::delay(wait),
        act::sineInOut(act::group(act::moveTo(kToChestSeconds, chest), act::scaleTo(kToChestSeconds, kChestScale),
                                  act::rotateBy(kToChestSeconds, kChestTurn))),
        act::call([this] { chestStarActionDone(); }), act::fadeOut(kFadeSeconds), act::removeSelf()));

    if (ParticleEmitter* spark =
            GameParticleManager::getInstance()->createParticleWithType(GameParticleType::MapStar)) {
        place(spark, this, start, kSparkZ);
        spark->setScale(0);
        // The same durations, easing and wait as the star's keep the spark together with it. After
        // it stops emitting, it stays 0.3 s longer for the particles already out.
        spark->run(act::sequence(act::sineOut(act::group(act::scaleTo(grow, kSparkScale), act::moveTo(grow, risen))),
                                 act::delay(wait), act::sineInOut(act::moveTo(kToChestSeconds, chest)),
                                 act::call([spark] { spark->stopEmitting(); }), act::delay(kSparkStopSeconds),
                                 act::removeSelf()));
    }
    // The star's own time, for example 0.4 + 0.2 + 0.5 + 0.2 = 1.3 s. The spark lasts 0.1 s
    // longer, which the caller's kChainPause covers.
    return grow + wait + kToChestSeconds + kFadeSeconds;
}

void TownLayer::onCollectUpgradeReward(Reward* reward, Vec2 worldPoint) {
    if (!reward) return;
    // Town XP flies in this layer's space, so the point is converted here; other rewards pass on
    // the world point as it came.
    if (reward->getType() == RewardType::TownXP) return collectXPAction(toLocal(worldPoint), reward);
    collectRewardAction(worldPoint, reward);
}

void TownLayer::collectXPAction(Vec2 point, Reward* reward) {
    for (int index = 0; index < kXPIcons; ++index) createCollectXPAnimation(point, index, reward);
}

void TownLayer::createCollectXPAnimation(Vec2 point, int index, Reward* reward) {
    if (!reward || reward->getType() != RewardType::TownXP) return;
    const float fit = getFitScale();
    RewardNode* icon = place(RewardNode::create(reward, false), this, point, kXPIconZ);
    // The five icons show the same reward, so a visible count would repeat its full amount five
    // times.
    icon->hiddenCount();
    icon->setScale(fit);

    // A draw to a statement, as the order of a call's arguments is the compiler's choice.
    const float down = VTRandom::randomFloatBetween(-100, 0);
    const Vec2 spread = point + units(VTRandom::randomFloatBetween(-100, 100), down) * fit;
    const Vec2 target = toLocal(getTopCommonPanel()->getTownLevelPosition(true));
    const float speed = static_cast<float>(VTRandom::randomIntBetween(kMinSpeed, kMaxSpeed));
    // Distance over speed, held between 0.45 and 0.6 s: 375 points at 750 take 0.5 s, while 900
    // points are cut from 1.2 s to 0.6 s. The random part is added after the clamp, so a flight
    // can last longer than kMaxFlight.
    const float flight =
        VTRandom::randomFloat(kFlightJitter) + std::clamp(spread.distanceTo(target) / speed, kMinFlight, kMaxFlight);
    // These go by index, not by order of arrival: after spreading, icon 0 waits 0.02 s and icon 4
    // waits 0.26 s, but their flights differ in length.
    const bool first = index == 0, last = index == kXPIcons - 1;

    icon->run(act::sequence(act::sineOut(act::moveTo(kSpreadSeconds, spread)),
                            act::delay(kIconPause + kIconStagger * static_cast<float>(index)),
                            act::sineIn(act::moveTo(flight, target)), act::call([this, target, first, last, fit] {
                                playEffect(SoundEffect::Coins);
                                SoundManager::playMatchVibration(false);
                                runCollectAnimation(target, fit);
                                if (first) getTopCommonPanel()->updateTownMenuItem();
                                // The level-up dialog is tied to the last icon, and opens from
                                // here only when the auto popups are done.
                                if (last && isAutoPopupDone() && isLevelUpDue()) showTownLevelUpAlert();
                            }),
                            act::removeSelf()));
}

}  // namespace plumvale
