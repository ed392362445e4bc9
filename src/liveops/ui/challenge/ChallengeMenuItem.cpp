/*
 * Sets up the challenge button of the main menu as either a preview or a live entry with a time
 * label. The choice is made once, when the item is initialised, and `isPreview` reports it from
 * then on.
 */
#include "liveops/ui/challenge/ChallengeMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/modes/ChallengeLevelsData.h"

namespace plumvale {

bool ChallengeMenuItem::initMenuItem() {
    UserData* user = DataManager::currentUser();
    ChallengeLevelsData* mode = user->getChallengeLevelsData();
    // An active challenge is never a preview, whatever the level. Otherwise the unlock level
    // itself still counts as locked.
    preview_ = !(mode && mode->isActive()) && user->getCurrentLevelID() <= kChallengeLevelsUnlockLevel;
    if (!initWithImage(
            preview_ ? "MainMenuLayer/Button/button_challenge_2.png" : "MainMenuLayer/Button/button_challenge_1.png",
            nullptr)) {
        return false;
    }
    if (preview_) {
        hiddenTitleLabel();
        hiddenTimeLabel();
    } else {
        showTimeLabel();
    }
    return true;
}

int ChallengeMenuItem::getRemainSeconds() const {
    ChallengeLevelsData* mode = DataManager::currentUser()->getChallengeLevelsData();
    return mode ? std::max(mode->getChallengeRemainSeconds(), 0) : 0;
}

}  // namespace plumvale
