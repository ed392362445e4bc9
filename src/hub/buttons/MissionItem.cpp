/*
 * Draws an animated button whose countdown depends on the server's time. Setup shows the time left
 * at once if that time is known; otherwise it shows the no-network notice and requests the time. A
 * subscription held from onEnter to onExit swaps the notice for the countdown when the time
 * arrives.
 */
#include "hub/buttons/MissionItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "liveops/missions/MissionData.h"
#include "ui/Widgets.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

constexpr float kServerTimeTimeout = 20;

}  // namespace

bool MissionItem::initMenuItem() {
    missionData_ = DataManager::currentUser()->getMissionData();
    if (!initWithImage(makeGroup(295, 361), nullptr)) return false;
    itemAnimation_ = place(loopSpine(UISpineFileID::MissionItem), this);
    // The medal is drawn by its animation, which paints no plate under the countdown.
    standTextsOnPlate();
    if (VTDateOnline::isUpdated()) {
        showTimeLabel();
    } else {
        // The notice is shown on timeLabel_ itself, so the label is made first; this path does not
        // go through showTimeLabel.
        initTimerLabel();
        timeLabel_->showNoNetwork();
        VTDateOnline::updateServerTime(kServerTimeTimeout);
    }
    updateMenuItem();
    return true;
}

void MissionItem::updateMenuItem() {
    const int count = missionData_->getUnclaimedCount();
    if (count > 0) {
        showReminder(count);
    } else {
        hiddenReminder();
    }
    setRepeatRemindAction(count > 0);
}

int MissionItem::getRemainSeconds() const {
    return missionData_->getRemainSeconds();
}

Vec2 MissionItem::getReminderPosition() const {
    return units(255, 270);
}

void MissionItem::onEnter() {
    MainMenuItem::onEnter();
    serverTime_ = VTDateOnline::subscribe([this](VTDate*) {
        timeLabel_->hiddenNoNetwork();
        showTimeLabel();
    });
}

void MissionItem::onExit() {
    // The callback captures a bare this, so it is cut off before the button leaves the screen.
    serverTime_.end();
    MainMenuItem::onExit();
}

}  // namespace plumvale
