#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/welcomeback/WelcomeBackAlert.h"
#include "settings/NetworkErrorAlert.h"

namespace plumvale {
namespace {

/// The gift for a player back after a week away: in the chain, once the daily bonus has gone, and when the server's
/// time arrives, which alone can tell how long the player was away.
class WelcomeBackEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    bool checkPopup(PopupCheck check) override {
        return check == PopupCheck::WelcomeBackReward && checkWelcomeBackReward();
    }
    bool onResume(HubResume reason) override { return reason != HubResume::Foreground && checkWelcomeBackReward(); }

private:
    bool checkWelcomeBackReward() {
        if (AlertBoard* open = hub_.getAlert()) {
            if (!dynamic_cast<NetworkErrorAlert*>(open)) return false;
            open->dismiss(true);
        }
        UserData* user = DataManager::currentUser();
        if (!user->checkWelcomeBackReward()) {
            user->didLaunched();
            return false;
        }
        return hub_.openAlert(
            WelcomeBackAlert::create(),
            {.hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::Always, .closed = [] {
                 DataManager::currentUser()->didLaunched();
             }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeWelcomeBackEntry(MainLayerBoard& hub) {
    return std::make_unique<WelcomeBackEntry>(hub);
}

}  // namespace plumvale
