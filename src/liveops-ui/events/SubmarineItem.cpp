#include "liveops-ui/events/SubmarineItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/events/SubmarineData.h"
#include "ui/Kit.h"

namespace plumvale {

bool SubmarineItem::initMenuItem() {
    submarineData_ = DataManager::currentUser()->getSubmarineData();
    if (!initWithImage(SpriteExt::createWithSpriteFrameName("MainMenuLayer/Button/button_submarine.png"), nullptr)) {
        return false;
    }
    // A completed video is not heard: its cool-down is seen by the badge's own look every few seconds, and by the hub's
    // refresh once the dialog has gone.
    listenToVideoEvents();
    updateMenuItem();
    return true;
}

void SubmarineItem::updateMenuItem() {
    // Also a new day's tower, whose countdown starts again.
    showTimeLabel();
    updateVideoReminder();
}

int SubmarineItem::getRemainSeconds() const {
    return submarineData_->getRemainSeconds();
}

Vec2 SubmarineItem::getReminderPosition() const {
    return units(260, 280);
}

bool SubmarineItem::canWatchVideoAd() const {
    return !submarineData_->isTotalCollected() && submarineData_->getVideoRemainSeconds() <= 0;
}

}  // namespace plumvale
