#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/UnlimitedMenuItem.h"
#include "hub/entries/ButtonEntry.h"
#include "hub/entries/HubEntries.h"
#include "hub/unlimited/UnlimitedLevelOpenAlert.h"
#include "liveops/modes/UnlimitedLevelsData.h"

namespace plumvale {
namespace {

UnlimitedLevelsData& mode() {
    return *DataManager::sharedUnlimitedLevelsData();
}

/// Past the last main level: the button that leads to the unlimited levels while an edition is open, each new
/// edition announced once, and the play button leading there too.
class UnlimitedLevelsEntry
    : public ButtonEntry<UnlimitedMenuItem, HubButtonSlot::UnlimitedLevels, PopupCheck::UnlimitedLevels> {
public:
    explicit UnlimitedLevelsEntry(MainLayerBoard& hub) : ButtonEntry(hub) {
        // The unlimited levels' own screen has just looked.
        if (hub.getFromLayerType() != LayerType::UnlimitedLevels) mode().checkNewLevels();
    }

    MainMenuItem* createMenuItem() override {
        if (!mode().isLevelsEnable()) return nullptr;
        UnlimitedMenuItem* button = createButton([this] { unlimitedLevelsAction(); });
        if (button) button->timeFinishedCallback = [this] { hub_.hideMenuItem(item_); };
        return button;
    }

    bool onPlay() override {
        if (!DataManager::currentUser()->isPassedAllLevels() || !mode().isLevelsEnable()) return false;
        return showUnlimitedOpenAlert();
    }

private:
    bool checkFeaturePopup() override {
        if (!mode().isLevelsEnable() || !mode().shouldAutoPopReminder()) return false;
        mode().didAutoPopReminder();
        return showUnlimitedOpenAlert();
    }

    void unlimitedLevelsAction() {
        hub_.dismissBanner();
        hub_.goTo(route::UnlimitedLevels{});
    }

    bool showUnlimitedOpenAlert() {
        UnlimitedLevelOpenAlert* alert = UnlimitedLevelOpenAlert::create();
        if (alert) alert->playCallback = [this] { unlimitedLevelsAction(); };
        return hub_.openAlert(
            alert, {.hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::Always});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeUnlimitedLevelsEntry(MainLayerBoard& hub) {
    return std::make_unique<UnlimitedLevelsEntry>(hub);
}

}  // namespace plumvale
