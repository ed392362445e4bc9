/*
 * Shows a race as one of three looks: ranking with countdown, ranking with a claim plate, or
 * countdown alone. updateMenuItem picks the look from the race's status and redraws most of it
 * only when the status differs from the last one drawn. The number shown is the player's display
 * ranking, which can lag behind the real one: small changes are taken over quietly, while a
 * difference in levels makes synProgress fly an icon in.
 */
#include "hub/buttons/RaceChallengeMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/buttons/IconFlight.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

/// Seconds that the hub waits for the flight.
constexpr float kFlightWait = 1.0f;

// Null when no round exists, so callers check the result before using it.
RacePlayer* you(const RaceChallenge& race) {
    RaceRound* round = race.getRaceRound();
    return round ? round->getRacePlayerYou() : nullptr;
}

}  // namespace

bool RaceChallengeMenuItem::initMenuItem() {
    race_ = DataManager::currentUser()->getRaceChallenge();
    const bool boat = race_ && race_->getRaceType() == RaceType::Boat;
    if (!initWithImage(
            boat ? "MainMenuLayer/RaceButton/button_bostRace.png" : "MainMenuLayer/RaceButton/button_balloonRace.png",
            nullptr)) {
        return false;
    }
    rankingBg_ = place("MainMenuLayer/RaceButton/rankingBg.png", this, {kMid, 128});
    rankingLabel_ =
        place(VTLabelSpriteFrame::create("1", "MainMenuLayer/RaceButton/RankingNumber/"), rankingBg_, {kMid, 45});
    // Handed over before updateMenuItem, which may show the countdown that stands on this plate.
    setTextPlate(place(Scale9SpriteExt::createStretched("MainMenuLayer/RaceButton/timerBg.png", {}), this, {kMid, 70}));
    updateMenuItem();
    return true;
}

// Needs race_ to be set. With 3 levels both real and shown, a move from place 4 to 2 is taken over
// here; with 5 levels against 3 shown, nothing is, and the difference stays for synProgress. In a
// balloon race, 0 levels against 2 shown counts as a fall and is taken over.
void RaceChallengeMenuItem::syncQuietChanges() {
    RacePlayer* player = you(*race_);
    if (!player || player->isSynedItem()) return;
    // Only a gain of levels flies in; a new place without one, or a balloon's fall, shows at once.
    const bool placeOnly = player->getLevels() == player->getLevelsDisplayItem() &&
                           player->getRanking() != player->getRankingDisplayItem();
    const bool fell = race_->getRaceType() == RaceType::Balloon && player->getLevels() < player->getLevelsDisplayItem();
    if (placeOnly || fell) player->synItem();
}

void RaceChallengeMenuItem::updateMenuItem() {
    if (!race_) return;
    syncQuietChanges();
    const RaceStatus status = race_->getStatus();
    switch (status) {
        case RaceStatus::Racing:
            if (lastStatus_ != status) {
                rankingBg_->setVisible(true);
                claim_.hide();
                showTimer();
                hiddenReminder();
                setRepeatRemindAction(false);
            }
            // Outside the status check, because the place can change many times while the race
            // stays in Racing.
            updateRanking();
            break;
        case RaceStatus::Won:
            if (lastStatus_ != status) {
                rankingBg_->setVisible(true);
                claim_.show(this);
                hiddenTimer();
                showReminder();
                setRepeatRemindAction(true);
                updateRanking();
            }
            break;
        case RaceStatus::Open:
        case RaceStatus::Lost:
            if (lastStatus_ != status) {
                rankingBg_->setVisible(false);
                claim_.hide();
                showTimer();
                setRepeatRemindAction(false);
            }
            // Checked on each update, since the race can expire without its status changing.
            if (race_->isExpired()) {
                hiddenReminder();
            } else {
                showReminder();
            }
            break;
        default: break;
    }
    // Recorded even for a status that draws nothing, so a return to an earlier status counts as a
    // change and is drawn in full.
    lastStatus_ = status;
}

void RaceChallengeMenuItem::updateRanking() {
    if (RacePlayer* player = you(*race_)) rankingLabel_->setString(std::to_string(player->getRankingDisplayItem()));
}

void RaceChallengeMenuItem::showTimer() {
    showTimeLabel();
}

void RaceChallengeMenuItem::hiddenTimer() {
    hiddenTimeLabel();
}

void RaceChallengeMenuItem::listenUpdatedLanguage() {
    MainMenuItem::listenUpdatedLanguage();
    claim_.relabel();
}

Vec2 RaceChallengeMenuItem::getReminderPosition() const {
    return units(266, 270);
}

// Without a player or a difference in levels, nothing flies and the hub need not wait. Otherwise
// the icon moves level, as both ends share one height: on a button 300 units square, from x 550 to
// 150 at height 200.
float RaceChallengeMenuItem::synProgress() {
    RacePlayer* player = race_ ? you(*race_) : nullptr;
    if (!player || player->getLevels() == player->getLevelsDisplayItem()) return 0;
    const bool boat = race_->getRaceType() == RaceType::Boat;
    const float middle = inUnits(width()) / 2;
    const float across = inUnits(height()) / 2 + 50;
    flyIconInto(this,
                {.frame = boat ? "MainMenuLayer/RaceButton/boatIcon.png" : "MainMenuLayer/RaceButton/balloonIcon.png",
                 .from = {550, across},
                 .to = {middle, across}},
                [this] { collectActionDone(); });
    return kFlightWait;
}

// After a loss only the number is rewritten: the Lost case of updateMenuItem does not write it,
// and hides its plate when that status is new.
void RaceChallengeMenuItem::collectActionDone() {
    if (race_->getStatus() == RaceStatus::Lost) {
        updateRanking();
    } else {
        updateMenuItem();
    }
}

}  // namespace plumvale
