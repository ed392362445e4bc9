/*
 * Describes the ladder's button to EventModeMenuItem as a constant row: two pictures, the unlock
 * level and two callbacks that read the user's ladder at each call.
 */
#include "liveops-ui/dreamland/DreamlandMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/modes/DreamlandData.h"

namespace plumvale {
namespace {

// A pointer, as both callbacks allow for null: no ladder counts as inactive, with 0 seconds left.
DreamlandData* ladder() {
    return DataManager::currentUser()->getDreamlandData();
}

const EventModeButton kDreamlandButton{
    .picture = "MainMenuLayer/Button/button_dreamland_1.png",
    .previewPicture = "MainMenuLayer/Button/button_dreamland_2.png",
    .unlockLevel = kDreamlandLevelsUnlockLevel,
    .isActive = [] { return ladder() && ladder()->isActive(); },
    .remainSeconds = [] { return ladder() ? ladder()->getRemainSeconds() : 0; },
};

}  // namespace

DreamlandMenuItem::DreamlandMenuItem() : EventModeMenuItem(kDreamlandButton) {}

}  // namespace plumvale
