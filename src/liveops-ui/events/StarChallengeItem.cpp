/*
 * Keeps a hub button in step with the user's challenge record, which is fetched once when the
 * button is set up. The badge counts the stages ready to claim, and the timer reads the seconds
 * left. When stars arrive the reminder motion stops and a single star flies in; its landing plays
 * the collect animation and refreshes the badge, so the number does not run ahead of the star.
 */
#include "liveops-ui/events/StarChallengeItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/buttons/IconFlight.h"
#include "liveops/events/StarChallengeData.h"
#include "ui/Widgets.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

// In units.
constexpr float kAnimationY = 185;
constexpr float kTimerY = 72;
constexpr float kFlightStartX = -250;
constexpr Vec2 kCountOnStar{150, 50};
constexpr int kBurstZ = 100;

constexpr TimerOptions kTimerOptions{.fontSize = kButtonTimerSize,
                                     .textColor = color::kWhite,
                                     .outlineColor = {0, 22, 236},
                                     .outlineSize = 2,
                                     .perfectWidth = units(220),
                                     .offsetY1 = 1,
                                     .offsetY2 = 1};
constexpr LabelStyle kCountStyle{
    .size = 100, .typeface = Typeface::Latin, .color = {254, 231, 76}, .outline = {{183, 59, 66}, 5}};

}  // namespace

bool StarChallengeItem::initMenuItem() {
    challengeData_ = DataManager::currentUser()->getStarChallengeData();
    if (!initWithImage(SpriteExt::createWithSpriteFrameName("MainMenuLayer/StarChallenge/buttonBg.png"), nullptr)) {
        return false;
    }
    itemAnimation_ = place(loopSpine(UISpineFileID::StarChallengeItem), this, {kMid - 5, kAnimationY});
    setTextPlate(
        place(Scale9SpriteExt::createStretched("MainMenuLayer/StarChallenge/timerBg.png", {}), this, {kMid, kTimerY}));
    updateMenuItem();
    showTimeLabel();
    return true;
}

void StarChallengeItem::initTimerLabel() {
    // A repeated call only shows the existing label, so that a second timer is never laid over the
    // first.
    if (timeLabel_) return timeLabel_->setVisible(true);
    timeLabel_ = place(TimerLabel::create(kTimerOptions), this, {kMid, kTimerY});
}

int StarChallengeItem::getRemainSeconds() const {
    return challengeData_ ? challengeData_->getRemainSeconds() : 0;
}

Vec2 StarChallengeItem::getReminderPosition() const {
    return units(270, 278);
}

void StarChallengeItem::updateMenuItem() {
    if (!challengeData_) return;
    const int ready = challengeData_->getUnclaimedCount();
    if (ready > 0) {
        showReminder(ready);
    } else {
        hiddenReminder();
    }
    // Also restarts the motion that collectStars stopped, provided a stage is ready.
    setRepeatRemindAction(ready > 0);
}

void StarChallengeItem::collectStars(int count) {
    if (count < 1) return;
    setRepeatRemindAction(false);
    const float middle = inUnits(height()) / 2;
    // One star carries the whole count, "+12" for twelve. It starts 250 units left of the button's
    // edge and ends at the middle, at the same height.
    Node* star = flyIconInto(this,
                             {.frame = "MainMenuLayer/StarChallenge/star.png",
                              .from = {kFlightStartX, middle},
                              .to = {inUnits(width()) / 2, middle}},
                             [this] { collectStarsDone(); });
    star->setCascadeOpacity(true);
    place(makeText("+" + std::to_string(count), kCountStyle), star, {kCountOnStar.x, kCountOnStar.y});
}

void StarChallengeItem::collectStarsDone() {
    if (itemAnimation_) {
        itemAnimation_->setAnimation("Collect", false);
        // Queued behind the collect animation, which plays once; without it the button would not
        // return to its idle loop.
        itemAnimation_->addAnimation("Idle", true);
    }
    updateMenuItem();
    // The burst takes itself away once it has played.
    place(playSpineOnce(UISpineFileID::MainItemCollect, "Collect"), this, kCentered, kBurstZ);
}

}  // namespace plumvale
