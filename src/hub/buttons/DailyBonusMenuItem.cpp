/*
 * Switches the button between three faces: badge, swing and title while a bonus is available, a
 * countdown while seconds remain, and the bare title otherwise. The choice is made anew at
 * creation, when the inherited countdown runs out, and after word from the time server, which is
 * heard only between onEnter and onExit.
 */
#include "hub/buttons/DailyBonusMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

DailyBonusData* dailyBonus() {
    return DataManager::currentUser()->getDailyBonusData();
}

}  // namespace

bool DailyBonusMenuItem::initMenuItem() {
    if (!initWithImage("MainMenuLayer/Button/button_daily.png", nullptr)) return false;
    updateMenuItem();
    return true;
}

void DailyBonusMenuItem::updateMenuItem() {
    if (dailyBonus()->checkDailyBonusAvailable()) {
        showReminder(1);
        setRepeatRemindAction(true);
        hiddenTimeLabel();
        showTitleLabel("MainMenuItem.daily");
        return;
    }
    hiddenReminder();
    setRepeatRemindAction(false);
    if (getRemainSeconds() > 0) {
        showTimeLabel();
        hiddenTitleLabel();
    } else {
        // Reached with no bonus available and 0 seconds left; hiding the countdown also stops its
        // ticking.
        hiddenTimeLabel();
        showTitleLabel("MainMenuItem.daily");
    }
}

int DailyBonusMenuItem::getRemainSeconds() const {
    return dailyBonus()->getDailyBonusRemainSeconds();
}

Vec2 DailyBonusMenuItem::getReminderPosition() const {
    return units(270, 305);
}

void DailyBonusMenuItem::onEnter() {
    MainMenuItem::onEnter();
    // On the next frame, outside the time server's reply.
    serverTime_ = VTDateOnline::subscribe([this](VTDate*) { run(act::call([this] { updateMenuItem(); })); });
}

void DailyBonusMenuItem::onExit() {
    serverTime_.end();
    MainMenuItem::onExit();
}

}  // namespace plumvale
