#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/entries/HubEntries.h"
#include "hub/unlimited/UnlimitedLevelOpenAlert.h"
#include "liveops/modes/UnlimitedLevelsData.h"

namespace plumvale {
namespace {

UnlimitedLevelsData& mode() {
    return *DataManager::sharedUnlimitedLevelsData();
}

/// Past the last main level: each new edition of the unlimited levels is announced once, and the play button leads
/// there while one is open.
class UnlimitedLevelsEntry : public HubEntry {
public:
    explicit UnlimitedLevelsEntry(MainLayerBoard& hub) : HubEntry(hub) {
        // The unlimited levels' own screen has just looked.
        if (hub.getFromLayerType() != LayerType::UnlimitedLevels) mode().checkNewLevels();
    }

    bool checkPopup(PopupCheck check) override {
        if (check != PopupCheck::UnlimitedLevels || !mode().isLevelsEnable() || !mode().shouldAutoPopReminder()) {
            return false;
        }
        mode().didAutoPopReminder();
        return showUnlimitedOpenAlert();
    }

    bool onPlay() override {
        if (!DataManager::currentUser()->isPassedAllLevels() || !mode().isLevelsEnable()) return false;
        return showUnlimitedOpenAlert();
    }

private:
    bool showUnlimitedOpenAlert() {
        UnlimitedLevelOpenAlert* alert = UnlimitedLevelOpenAlert::create();
        if (alert) alert->playCallback = [this] { hub_.goTo(route::UnlimitedLevels{}); };
        return hub_.openAlert(
            alert, {.hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::Always});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeUnlimitedLevelsEntry(MainLayerBoard& hub) {
    return std::make_unique<UnlimitedLevelsEntry>(hub);
}

}  // namespace plumvale
