/*
 * Describes the challenge's hub button to the shared event button, which does the drawing and
 * counting.
 */
#include "liveops-ui/challenge/ChallengeMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/modes/ChallengeLevelsData.h"

namespace plumvale {
namespace {

ChallengeLevelsData* mode() {
    return DataManager::currentUser()->getChallengeLevelsData();
}

// Both functions look the mode up on each call, so without challenge data the button is inactive
// with 0 seconds left.
const EventModeButton kChallengeButton{
    .picture = "MainMenuLayer/Button/button_challenge_1.png",
    .previewPicture = "MainMenuLayer/Button/button_challenge_2.png",
    .unlockLevel = kChallengeLevelsUnlockLevel,
    .isActive = [] { return mode() && mode()->isActive(); },
    .remainSeconds = [] { return mode() ? mode()->getChallengeRemainSeconds() : 0; },
};

}  // namespace

ChallengeMenuItem::ChallengeMenuItem() : EventModeMenuItem(kChallengeButton) {}

}  // namespace plumvale
