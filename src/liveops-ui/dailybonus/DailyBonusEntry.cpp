/*
 * Decides when the daily bonus opens on a hub: from its button, the popup chain, a return to the
 * hub or a notification. These ways meet in showDailyBonusLayer, which is told the source. The
 * automatic ones ask checkAutoPop first and record the opening with didAutoPop. When the server's
 * time is lacking, the chain and the button ask for it.
 */
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/DailyBonusMenuItem.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/dailybonus/DailyBonusLayer.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "platform/notifications/NotificationManager.h"
#include "settings/NetworkErrorAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kServerTimeTimeout = 20;
constexpr float kWelcomeBackDelay = 0.5f;

DailyBonusData* dailyBonus() {
    return DataManager::currentUser()->getDailyBonusData();
}

/// The gift of the day, on every hub: it opens by itself once a day, and at midnight an open one turns claimable.
/// It needs the server's time; without it, the button complains and asks for the time.
class DailyBonusEntry : public ButtonEntry<DailyBonusMenuItem, HubButtonSlot::DailyBonus, PopupCheck::DailyBonus> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        return createButton([this] { dailyBonusAction(); });
    }

    bool onResume(HubResume reason) override {
        // Other reasons are ignored, among them DailyBonusClosed, which this entry sends itself
        // when its layer closes.
        if (reason != HubResume::Foreground && reason != HubResume::ServerTime) return false;
        if (!dailyBonus()->checkAutoPop()) return false;
        // Recorded before the layer is made, so the automatic opening is used up even if no layer
        // comes.
        dailyBonus()->didAutoPop();
        return showDailyBonusLayer(reason == HubResume::Foreground ? DailyBonusSource::Foreground
                                                                   : DailyBonusSource::ServerTime);
    }

    void onLaunchWithNotification(int id) override {
        if (id == static_cast<int>(NotificationID::DailyBonus) ||
            id == static_cast<int>(NotificationID::DailyBonusForgotten)) {
            launchForDailyBonus();
        }
    }

private:
    bool checkFeaturePopup() override {
        if (!VTDateOnline::isUpdated()) {
            // The chain does not wait for the answer. The gift can still open later, when onResume
            // is called with ServerTime.
            askForServerTime();
            return false;
        }
        if (!dailyBonus()->checkAutoPop()) return false;
        dailyBonus()->didAutoPop();
        return showDailyBonusLayer(DailyBonusSource::AutoPopup);
    }

    void dailyBonusAction() {
        if (!VTDateOnline::isUpdated()) {
            // The request starts behind the error alert, so a later tap may find the time there.
            askForServerTime();
            hub_.openAlert(NetworkErrorAlert::create(), {});
            return;
        }
        // Opened by hand, it is not to open again by itself today.
        if (dailyBonus()->checkAutoPop()) dailyBonus()->didAutoPop();
        showDailyBonusLayer(DailyBonusSource::Button);
    }

    void launchForDailyBonus() {
        // A notification must not break in on an open alert or on popups still to come, and
        // without the server's time it is passed over silently.
        if (hub_.hasAlert() || !hub_.isAutoPopupDone() || !VTDateOnline::isUpdated()) return;
        showDailyBonusLayer(DailyBonusSource::Notification);
    }

    bool showDailyBonusLayer(DailyBonusSource source) {
        DailyBonusLayer* layer = DailyBonusLayer::create(source);
        if (!layer) return false;
        // The button stops beckoning once its layer is about to open; closed() brings it up to
        // date again.
        if (item_) item_->setRepeatRemindAction(false);
        return hub_.openAlert(
            layer, {.hideSides = true, .restart = HubAlertOptions::Restart::Always, .closed = [this] { closed(); }});
    }

    void closed() {
        // The button may not have been made, as the layer can also open without a tap on it.
        if (item_) item_->updateMenuItem();
        // With the chain over, a returning player's gift may come next.
        if (hub_.isAutoPopupDone()) {
            hub_.run(act::after(kWelcomeBackDelay, [this] { hub_.resumeAfterPopups(HubResume::DailyBonusClosed); }));
        }
    }

    static void askForServerTime() {
        // A request under way is left to finish, so repeated taps don't start another.
        if (!VTDateOnline::isUpdating()) VTDateOnline::updateServerTime(kServerTimeTimeout);
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeDailyBonusEntry(MainLayerBoard& hub) {
    return std::make_unique<DailyBonusEntry>(hub);
}

}  // namespace plumvale
