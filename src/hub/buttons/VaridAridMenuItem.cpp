/*
 * Shows the crown button with a badge and a countdown, both taken from the current user's record,
 * which is looked up again at each call and may be null.
 */
#include "hub/buttons/VaridAridMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/events/VaridAridData.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

VaridAridData* crownRush() {
    return DataManager::currentUser()->getVaridAridData();
}

}  // namespace

bool VaridAridMenuItem::initMenuItem() {
    if (!initWithImage("MainMenuLayer/Button/button_crown.png", nullptr)) return false;
    updateMenuItem();
    return true;
}

void VaridAridMenuItem::updateMenuItem() {
    const VaridAridData* record = crownRush();
    // Without a record the badge stays as it was.
    if (!record) return;
    // Each reached step is counted, not only whether there is one.
    showClaimsWaiting(record->getUnclaimedStepCount());
}

int VaridAridMenuItem::getRemainSeconds() const {
    VaridAridData* record = crownRush();
    // No record reads as no time left.
    return record ? record->getRemainSeconds() : 0;
}

Vec2 VaridAridMenuItem::getReminderPosition() const {
    return units(280, 270);
}

}  // namespace plumvale
