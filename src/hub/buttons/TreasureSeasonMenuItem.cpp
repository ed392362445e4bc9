/*
 * Builds the season pass button in one of two pictures, preview or full, and takes the badge count
 * and the countdown from the current user's season record, which is looked up afresh at each call.
 */
#include "hub/buttons/TreasureSeasonMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

TreasureSeasonData* season() {
    return DataManager::currentUser()->getTreasureSeasonData();
}

// A running season is no preview at any level; otherwise the unlock level itself still counts as
// locked, and the first level past it does not.
bool isPreviewNow() {
    return !season()->isActive() && DataManager::currentUser()->getCurrentLevelID() <= kTreasureSeasonUnlockLevel;
}

}  // namespace

bool TreasureSeasonMenuItem::initMenuItem() {
    preview_ = isPreviewNow();
    if (!initWithImage(preview_ ? "MainMenuLayer/Button/button_treasureSeason_2.png"
                                : "MainMenuLayer/Button/button_treasureSeason_1.png",
                       nullptr)) {
        return false;
    }
    if (preview_) {
        hiddenTitleLabel();
        hiddenTimeLabel();
    } else {
        updateMenuItem();
    }
    return true;
}

void TreasureSeasonMenuItem::updateMenuItem() {
    if (isPreviewNow()) return;
    showClaimsWaiting(season()->getUnclimedRewardCount());
}

int TreasureSeasonMenuItem::getRemainSeconds() const {
    return season()->getRemainSeconds();
}

Vec2 TreasureSeasonMenuItem::getReminderPosition() const {
    return units(270, 305);
}

}  // namespace plumvale
