// The stars just won on a level: they gather above its stone, drop onto it one by one, and go on to the star chest.

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/animation/ParticleEmitter.h"
#include "hub/map/LevelMenuItem.h"
#include "hub/map/MainMenuLayer.h"
#include "hub/map/MatchMapLayer.h"
#include "hub/map/NewStars.h"
#include "level/Level.h"
#include "ui/Kit.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace new_stars {
namespace {

constexpr float kPairSpread = 160, kTripleSpread = 320, kMiddleLift = 100;
constexpr float kPairTurn = 15, kTripleTurn = 30;

}  // namespace

// For three stars, index - 1 gives a side of -1, 0 or 1: offsets of -320, 0 and 320 with turns of
// -30, 0 and 30, the middle star lifted by 100. A single star stays at the centre, unturned.
Gathering gatheringOf(int count, int index) {
    if (count == 2) return {{index == 0 ? -kPairSpread : kPairSpread, 0}, index == 0 ? -kPairTurn : kPairTurn};
    if (count == 3) {
        const float side = static_cast<float>(index - 1);
        return {{side * kTripleSpread, index == 1 ? kMiddleLift : 0}, side * kTripleTurn};
    }
    return {};
}

// 0.4, 0.5 and 0.6 seconds for indices 0, 1 and 2.
float growSeconds(int index) {
    return 0.4f + 0.1f * static_cast<float>(index);
}

}  // namespace new_stars

namespace {

using namespace new_stars;

// Above the stone, in units: where the stars appear, and how high they go before they drop onto it.
constexpr float kGatherHeight = 400, kRiseTop = 310;
constexpr float kDropSeconds = 0.15f, kLandSeconds = 0.4f, kLandTurn = 90, kLandScale = 0.25f;
// The spark's stop is counted from the start of the landing move, so it emits nothing new for the
// last 0.1 of those 0.4 seconds.
constexpr float kSparkLandScale = 0.5f, kSparkStopSeconds = 0.3f;
constexpr float kFadeSeconds = 0.05f;
/// After the last star has landed.
constexpr float kChainPause = 0.8f;

// Below the stone, in units, where the stars line up before they leave for the chest.
constexpr float kQueueDepth = 100, kQueueStep = 120, kPairQueueStep = 80, kHop = 60;

/// The place in the queue below the stone of the `place`-th of `count` new stars, from 1.
float queueOffset(int count, int place) {
    // Places 1, 2 and 3 give -120, 0 and 120.
    if (count == 3) return kQueueStep * static_cast<float>(place - 2);
    if (count == 2) return place == 1 ? -kPairQueueStep : kPairQueueStep;
    return 0;
}

}  // namespace

bool MainMenuLayer::checkNewStarLevel() {
    UserData* player = DataManager::currentUser();
    Level* level = player->getNewStarLevel();
    if (!level) return false;
    // Cleared before the checks below, so the id is gone even when there turns out to be nothing
    // to show.
    player->setNewStarLevelID(0);

    const int count = level->getNewStar();
    LevelMenuItem* button = mapLayer_->getLevelMenuItem(level->getLevelID());
    // Without a stone or a new star nothing will fly to the chest, so its stars are settled at
    // once.
    if (count < 1 || !button) {
        level->resetLevelStar();
        settleChestStars();
        return false;
    }
    const int best = level->getHighestStar();
    float longest = 0;
    for (int index = 0; index < count; ++index) {
        // The new stars are the topmost of the best result: with a best of 3 and 2 new ones,
        // indices 0 and 1 become stars 2 and 3.
        longest = std::max(longest, flyStarToButton(button, count, index, best - count + 1 + index));
    }
    playEffect(SoundEffect::Reward);
    // The flights already hold their counts by value, so the reset does not disturb them.
    level->resetLevelStar();
    // The pause covers the way to the chest. With three stars the last lands at 1.55 seconds, so
    // longest is 1.6 and the delay 2.4, which is when that star reaches the chest.
    delayCheckAutoPopup(longest + kChainPause);
    return true;
}

// Returns the seconds until the star has faded on the stone. Stars 0, 1 and 2 of a flight land
// after 0.95, 1.25 and 1.55 seconds.
float MainMenuLayer::flyStarToButton(LevelMenuItem* button, int count, int index, int star) {
    const Vec2 centre = toLocal(button->toWorld(button->getContentSize().center()));
    const Gathering gathering = gatheringOf(count, index);
    // The height follows the stone, but sideways the stars gather around the middle of the view.
    const Vec2 start = Vec2(View::center().x, centre.y + units(kGatherHeight)) + units(gathering.offset);
    const Vec2 risen = start + units(0, kRise);
    const Vec2 top = start + units(0, kRiseTop);
    const Vec2 landing = toLocal(button->toWorld(button->getStarSpritePosition(star)));
    const float grow = growSeconds(index);
    const float wait = kStagger * static_cast<float>(index);

    SpriteExt* sprite = place(kStarFrame, this, start, kStarZ);
    sprite->setRotation(gathering.turn);
    sprite->setScale(0);
    // After the wait the star climbs another 60 units before it drops. The stone's own star
    // appears on landing, under the flying one as that fades. The callback retains the button,
    // which may leave the map in the meantime.
    sprite->run(act::sequence(
        act::sineOut(act::group(act::scaleTo(grow, 1), act::moveTo(grow, risen))), act::delay(wait),
        act::sineIn(act::sequence(act::moveTo(kDropSeconds, top),
                                  act::group(act::scaleTo(kLandSeconds, kLandScale), act::moveTo(kLandSeconds, landing),
                                             act::rotateBy(kLandSeconds, kLandTurn)))),
        act::call([button = Retained<LevelMenuItem>(button), star] { button->showStarSprite(star); }),
        act::fadeOut(kFadeSeconds), act::removeSelf()));

    // The spark takes the star's path and timing, so the two stay together; a change to one
    // sequence has to be made in the other.
    if (ParticleEmitter* spark =
            GameParticleManager::getInstance()->createParticleWithType(GameParticleType::MapStar)) {
        place(spark, this, start, kSparkZ);
        spark->setScale(0);
        spark->run(act::sequence(
            act::sineOut(act::group(act::scaleTo(grow, kSparkScale), act::moveTo(grow, risen))), act::delay(wait),
            act::sineIn(act::sequence(
                act::moveTo(kDropSeconds, top),
                act::group(act::scaleTo(kLandSeconds, kSparkLandScale), act::moveTo(kLandSeconds, landing),
                           act::after(kSparkStopSeconds, [spark] { spark->stopEmitting(); })))),
            act::removeSelf()));
    }

    // Must match the durations in the star's sequence above, or the chest star would set off
    // before or after the landing.
    const float landed = grow + wait + kDropSeconds + kLandSeconds;
    const int best = button->getLevel()->getHighestStar();
    run(act::after(landed, [this, centre, best, count, star] { createChestStarAction(centre, best, count, star); }));
    return landed + kFadeSeconds;
}

void MainMenuLayer::createChestStarAction(Vec2 buttonCentre, int starsShown, int newStars, int index) {
    // The offset is in the stone's own scale, so it has to grow and shrink with the map; this runs
    // after a delay and allows for a map that is gone.
    const float zoom = mapLayer_ ? mapLayer_->getZoomScale() : 1;
    const Vec2 start = buttonCentre + units(LevelMenuItem::starOffset(starsShown, index)) * zoom;
    // Undoes the numbering of checkNewStarLevel: with 3 shown and 2 new, stars 2 and 3 take places
    // 1 and 2.
    const int place = newStars - starsShown + index;
    const Vec2 queued = buttonCentre + units(queueOffset(newStars, place), -kQueueDepth);
    const UIPanel* column = getRightUIPanel();
    const Vec2 chest = toLocal(column->toWorld(getMenuItemPosition(0, DirectionType::Right)));

    SpriteExt* sprite = plumvale::place(kStarFrame, this, start, kStarZ);
    sprite->setScale(0.1f);
    // Earlier stars wait longer in the queue, 0.25, 0.15 and 0.05 seconds for stars 1 to 3 of 3.
    // Having landed 0.3 apart, they therefore leave 0.2 apart. The chest is told of each arrival
    // separately, before the sprite fades.
    sprite->run(
        act::sequence(act::group(act::moveTo(0.1f, start + units(0, -kHop)), act::scaleTo(0.1f, 0.7f)),
                      act::group(act::moveTo(0.2f, queued), act::scaleTo(0.2f, 0.4f)),
                      act::delay(static_cast<float>(starsShown - index) * 0.1f + 0.05f),
                      act::sineInOut(act::group(act::moveTo(0.5f, chest),
                                                act::sequence(act::scaleTo(0.3f, 1.0f), act::scaleTo(0.2f, 0.6f)))),
                      act::call([this] { chestStarActionDone(); }), act::fadeOut(0.2f), act::removeSelf()));
}

}  // namespace plumvale
