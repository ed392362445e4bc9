/*
 * Runs the hub's chain of automatic pop-ups, one dialog at a time. A run goes through the hub's
 * order of checks and stops at the first that returns true; a dialog opened with a restart starts
 * the run over once it has gone, so a check must record what it showed or it would open again.
 * When no check has anything left, the screen is enabled, the entries are told, and a start dialog
 * left by another screen opens. The rating check leaves this pattern: a shown prompt ends the
 * chain on the spot.
 */
#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "app/records/RateData.h"
#include "app/user/UserData.h"
#include "core/services/VTInAppReview.h"
#include "game/dialogs/notices/UnlockBoosterAlert.h"
#include "game/dialogs/notices/UpdateReminderAlert.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAManager.h"
#include "platform/remote/FirebaseConfig.h"
#include "settings/consent/ATTPersonalizedAdsAlert.h"
#include "settings/consent/PersonalizedAdsAlert.h"
#include "settings/rating/GoogleRateAlert.h"
#include "settings/rating/RateAlert.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// Below it, the store cannot take the player to an update.
constexpr int kUpdateReminderMinimumSDK = 21;

// With restartSeconds left at its default, the chain runs again 0.5 s after the dialog has gone.
const HubAlertOptions kChainedAlert{.restart = HubAlertOptions::Restart::Always};

}  // namespace

void MainLayerBoard::delayCheckAutoPopup(float seconds) {
    run(act::after(seconds, [this] { checkAutoPopup(); }));
}

void MainLayerBoard::checkAutoPopup() {
    // Once the chain has ended, a further call only wakes the screen: the entries are not told
    // again and no start level is opened.
    if (autoPopupDone_ || popupOrder().empty()) {
        enableLayer();
        autoPopupDone_ = true;
        // After a dialog, or back from a screen pushed over the hub.
        creditWhenInFront();
        return;
    }
    // The first check that shows something ends this run; the screen stays disabled until it has gone.
    for (const PopupCheck check : popupOrder()) {
        if (runPopupCheck(check)) return;
    }
    finishAutoPopup();
}

void MainLayerBoard::finishAutoPopup() {
    // The chain is closed first, so the entries hear of its end before a start dialog comes up.
    endAutoPopup();
    checkStartLevel();
}

void MainLayerBoard::endAutoPopup() {
    enableLayer();
    autoPopupDone_ = true;
    creditWhenInFront();
    // A screen without a chain of its own, such as a mode's, only wakes: what follows a chain, the balloon among it,
    // is for the hubs that run one.
    if (popupOrder().empty()) return;
    for (const auto& entry : entries_) entry->onPopupsDone();
}

bool MainLayerBoard::runPopupCheck(PopupCheck check) {
    // The entries are asked before the hub, so one that answers true for a check keeps the hub's
    // own version of it from running.
    for (const auto& entry : entries_) {
        if (entry->checkPopup(check)) return true;
    }
    return runHubCheck(check);
}

bool MainLayerBoard::runHubCheck(PopupCheck check) {
    switch (check) {
        case PopupCheck::UnlockBooster: return checkUnlockBooster();
        case PopupCheck::PendingTransaction: return checkPendingTransaction();
        case PopupCheck::Rate: return checkRate();
        case PopupCheck::NewVersion: return checkNewVersion();
        case PopupCheck::PersonalizedAds: return checkPersonalizedAds();
        // The entries' own.
        default: return false;
    }
}

bool MainLayerBoard::checkUnlockBooster() {
    UserData* user = DataManager::currentUser();
    const BoosterType type = user->getUnlockBoosterType();
    if (type == BoosterType{}) return false;
    if (!openAlert(UnlockBoosterAlert::createWithType(type), kChainedAlert)) return false;
    // Cleared only once the dialog is open: if none could be made, the type stays for a later run,
    // and if it were kept after showing, the restarted chain would find it again.
    user->clearUnlockBoosterType();
    return true;
}

bool MainLayerBoard::checkNewVersion() {
    if (fromLayerType_ != LayerType::None) return false;
    AppInfo* app = DataManager::sharedAppInfo();
    // The update's gift comes first, from its own entry; the reminder waits until it has been claimed.
    if (app->shouldClaimUpdateReward() || !app->autoPopNewVersion()) return false;
    // Recorded before the SDK check, so a device on SDK 20 is marked as well, though it sees no
    // dialog.
    app->didAutoPopNewVersion();
    if (VTAppHelper::buildVersionSDK() < kUpdateReminderMinimumSDK) return false;
    return openAlert(UpdateReminderAlert::create(), kChainedAlert);
}

bool MainLayerBoard::checkPersonalizedAds() {
    AlertBoard* consent = nullptr;
    if (AdManager::isATTConsentRequiredAndMainSceneReady()) {
        consent = ATTPersonalizedAdsAlert::create(ATTDisplayScene::Hub);
    } else if (AppInfo* app = DataManager::sharedAppInfo(); app->shouldAutoPopupUMPConsent()) {
        app->addAutoPopupUMPConsentTimes();
        consent = PersonalizedAdsAlert::create(PersonalizedAdsAlert::PersonalizedAdsType::Invitation);
    }
    // When neither consent is due, the pointer is still null; openAlert then returns false and the
    // chain goes on to its next check.
    return openAlert(consent,
                     {.hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::Always});
}

bool MainLayerBoard::checkRate() {
    if (fromLayerType_ != LayerType::LevelScene) return false;
    AppInfo* app = DataManager::sharedAppInfo();
    RateData* rate = DataManager::sharedRateData();
    const int shownReviews = app->getInAppRatedNum();
    if (shownReviews >= kInAppReviewMaxNum || app->isANRUser() || rate->isRated() || rate->isDeclined()) return false;

    UserData* user = DataManager::currentUser();
    // A shown prompt ends the chain, and the next level's start dialog with it.
    const auto endChain = [this, user] {
        // The prompt is not opened through openAlert, so nothing restarts the chain after it. The
        // screen is therefore enabled here, and returning true keeps the run from reaching its
        // usual end.
        user->clearStartLevelID();
        endAutoPopup();
        return true;
    };

    if (!FirebaseConfig::isSupportInAppReview()) {
        if (!rate->shouldPromptForRating()) return false;
        rate->didPrompted();
        AlertBoard* prompt = rate->isGoogleRating()
                                 ? static_cast<AlertBoard*>(GoogleRateAlert::create(RateSource::Auto))
                                 : RateAlert::create(RateSource::Auto, false);
        if (!prompt) return false;
        prompt->showInNode(this, true);
        return endChain();
    }

    if (!VTInAppReview::isSupportInAppReview()) return false;
    int first = 0;
    int second = 0;
    FirebaseConfig::getInAppReviewLevels(first, second);
    const int current = user->getCurrentLevelID();
    // One level ahead, the review is only prepared. With levels 20 and 40, a player at 19 or 39
    // gets the preparation and the chain moves on; at 20 or 40 the review may show, provided
    // unlockLevelAtEntry_ holds that same level.
    if (current == first - 1 || current == second - 1) {
        VTInAppReview::prepare();
        return false;
    }
    if ((current != first && current != second) || current != unlockLevelAtEntry_) return false;

    if (!VTInAppReview::tryToShow([] {})) {
        // A failed try leaves the record alone, so its number is worked out: with 1 review shown,
        // it is logged as 2. After a success the count is read back from the updated record.
        TAManager::event("mk_in_app_review_failed",
                         {{"user_level", std::to_string(current)}, {"rated_num", std::to_string(shownReviews + 1)}});
        return false;
    }
    app->didShowInAppRated();
    TAManager::event("mk_in_app_review",
                     {{"user_level", std::to_string(current)}, {"rated_num", std::to_string(app->getInAppRatedNum())}});
    return endChain();
}

bool MainLayerBoard::checkStartLevel() {
    UserData* user = DataManager::currentUser();
    if (Level* level = user->getStartLevel()) {
        showGameStartAlert(level);
        // Cleared once handed over, so that the same level does not open again at the next check.
        user->clearStartLevelID();
    }
    return true;
}

}  // namespace plumvale
