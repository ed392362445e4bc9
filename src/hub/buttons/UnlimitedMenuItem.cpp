/*
 * Shows the unlimited levels' button in one of two pictures, chosen once when it is built from the
 * mode's status at that moment.
 */
#include "hub/buttons/UnlimitedMenuItem.h"

#include "app/DataManager.h"
#include "liveops/modes/UnlimitedLevelsData.h"

namespace plumvale {
namespace {

UnlimitedLevelsData& mode() {
    return *DataManager::sharedUnlimitedLevelsData();
}

}  // namespace

bool UnlimitedMenuItem::initMenuItem() {
    const bool closing = mode().getStatus() == UnlimitedStatus::Closing;
    if (!initWithImage(
            closing ? "MainMenuLayer/Button/button_unlimited2.png" : "MainMenuLayer/Button/button_unlimited1.png",
            nullptr)) {
        return false;
    }
    // An edition that is not closing gets no countdown from here.
    if (closing) showTimeLabel();
    return true;
}

int UnlimitedMenuItem::getRemainSeconds() const {
    return mode().getRemainSeconds();
}

}  // namespace plumvale
