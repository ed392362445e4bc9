#include <algorithm>

#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "core/events/VTEvent.h"
#include "core/time/VTDateOnline.h"
#include "core/values/VTNumber.h"
#include "game/LevelExtras.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "liveops/common/EventWeek.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/missions/Mission.h"
#include "platform/ads/AdManager.h"
#include "settings/NetworkErrorAlert.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr std::string_view kDayWatchKey = "dayWatch";
constexpr std::string_view kServerTimeKey = "server time";
/// A fetch fails at once without a network; until the time comes, the hub asks again this often, so that what waits
/// for it, as the missions' countdown and the daily bonus, comes with the network.
constexpr float kServerTimeRetrySeconds = 10;

void askForServerTime() {
    if (!VTDateOnline::isUpdated() && !VTDateOnline::isUpdating()) VTDateOnline::updateServerTime();
}

}  // namespace

HubDay HubDay::now() {
    // The server's clock runs a step or so apart from the device's, and the missions read it.
    const double device = deviceNow();
    return {midnightBefore(device), midnightBefore(serverNow().value_or(device))};
}

void MainLayerBoard::becomeMainHub() {
    UserData* user = DataManager::currentUser();
    if (user->getMainLayerType() == layerType_) return;
    user->setMainLayerType(layerType_);
    // At once: a kill must not send the player back to the other hub.
    DataManager::saveUserData();
}

void MainLayerBoard::onEnter() {
    LayerBoard::onEnter();
    if (hearsAppEvents_) serverTime_ = VTDateOnline::subscribe([this](VTDate*) { onDateOnlineLoadSuccess(); });
    // Also a day that turned while another screen stood over the hub.
    schedule(kDayWatchKey, 1, [this] { watchTheDay(); });
}

void MainLayerBoard::onExit() {
    serverTime_.end();
    LayerBoard::onExit();
}

void MainLayerBoard::onEnterTransitionFinished() {
    LayerBoard::onEnterTransitionFinished();
    if (DataManager::currentUser()->getAdData()->isAdEnabled() && !AdManager::isAdVideoCached(true)) {
        AdManager::prepareAdVideo();
    }
    askForServerTime();
    if (!VTDateOnline::isUpdated()) {
        schedule(kServerTimeKey, kServerTimeRetrySeconds, [this] {
            if (VTDateOnline::isUpdated()) return unschedule(kServerTimeKey);
            askForServerTime();
        });
    }

    bool buttonsChanged = false;
    for (const auto& entry : entries_) buttonsChanged = entry->refreshOnEntrance() || buttonsChanged;
    if (buttonsChanged) alignMenuItems();

    updateCoinsCount();
    updateLifeCount();
    updateEnergyCount();
}

void MainLayerBoard::listenToAppEvents() {
    listen(kCustomEvent_ApplicationWillEnterForeground, [this] { onApplicationWillEnterForeground(); });
    listen(kCustomEvent_LaunchWithNotification, [this](VTEvent* event) {
        if (const auto* id = event->getUserData<VTNumber>()) onLaunchWithNotification(id->intValue());
    });
    hearsAppEvents_ = true;
}

void MainLayerBoard::listenToMissions() {
    listen(kMissionDidCompleted,
           [this](VTEvent* event) { showMissionBanner(this, event->getUserData<Mission>(), fitScale_); });
}

void MainLayerBoard::watchTheDay() {
    // Any change counts, also a clock set back: each entry asks its feature what the day is now.
    const HubDay today = HubDay::now();
    if (today == buttonsDay_) return;
    buttonsDay_ = today;
    const std::span<const HubButtonSlot> shown = buttonSlots();
    bool buttonsChanged = false;
    for (const auto& entry : entries_) {
        if (std::ranges::find(shown, entry->getSlot()) == shown.end()) continue;
        buttonsChanged = entry->onDayTurned() || buttonsChanged;
    }
    if (buttonsChanged) alignMenuItems();
}

void MainLayerBoard::onApplicationWillEnterForeground() {
    resumeAfterPopups(HubResume::Foreground);
}

void MainLayerBoard::onDateOnlineLoadSuccess() {
    resumeAfterPopups(HubResume::ServerTime);
}

void MainLayerBoard::resumeAfterPopups(HubResume reason) {
    if (!autoPopupDone_) return;
    if (AlertBoard* alert = getAlert()) {
        // The network has come back, so its complaint goes; anything else the player is busy with stays.
        if (!dynamic_cast<NetworkErrorAlert*>(alert)) return;
        alert->dismiss(true);
    }
    for (const auto& entry : entries_) {
        if (entry->onResume(reason)) return;
    }
}

void MainLayerBoard::onLaunchWithNotification(int notificationID) {
    // On the next frame, outside the event centre.
    run(act::after(0, [this, notificationID] {
        for (const auto& entry : entries_) entry->onLaunchWithNotification(notificationID);
    }));
}

}  // namespace plumvale
