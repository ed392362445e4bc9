/*
 * Picks the picture of an event mode's map button, with a countdown or as a bare preview.
 */
#include "liveops-ui/EventModeMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"

namespace plumvale {

bool EventModeMenuItem::initMenuItem() {
    // With unlockLevel 20, level 20 still previews and level 21 does not; an active record rules
    // the preview out.
    preview_ = !row_.isActive() && DataManager::currentUser()->getCurrentLevelID() <= row_.unlockLevel;
    if (!initWithImage(preview_ ? row_.previewPicture : row_.picture, nullptr)) return false;
    if (preview_) {
        hiddenTitleLabel();
        hiddenTimeLabel();
    } else {
        showTimeLabel();
    }
    return true;
}

int EventModeMenuItem::getRemainSeconds() const {
    return std::max(row_.remainSeconds(), 0);
}

}  // namespace plumvale
