/*
 * Drives the wrappers around the Java side with small made-up arguments, so that their calls reach
 * the bridge. Results are dropped, because the calls themselves are the point. The work is split
 * by area into adverts, analytics, services and device, and `makeEveryJavaCall` runs these in
 * turn. Within an area, the set-up call comes before the calls that use what it sets up.
 */
#include "support/EveryJavaCall.h"

#include "core/services/VTDeviceHelper.h"
#include "core/services/VTHapticFeedback.h"
#include "core/services/VTInAppReview.h"
#include "core/services/VTSystemAlert.h"
#include "core/services/VTSystemMessage.h"
#include "core/time/VTDateBoot.h"
#include "liveops/FeatureIds.h"
#include "platform/InAppEvent.h"
#include "platform/NetworkManager.h"
#include "platform/ads/AdManager_Android.h"
#include "platform/analytics/TAEventLevel.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPManager_Android.h"
#include "platform/remote/FirebaseConfig.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

// Functions are grouped by signature rather than by purpose. A braced list in a range `for` needs
// one common type, so a function with other parameters or another result has to go in another loop
// or stand alone.
void callAdverts() {
    using Ads = AdManager_Android;
    // Comes first, so that the queries and requests below meet adverts that have been set up.
    Ads::init(AdMediation::Admob, {}, {}, false, false, false, false);
    for (auto query : {Ads::isSupportAdmobMediation, Ads::isAdDisabled, Ads::isSupportUMPConsent,
                       Ads::isUMPConsentRequiredAndReady, Ads::isUMPConsentObtainedAndAccepted,
                       Ads::isUMPConsentObtainedAndRejected, Ads::isUMPConsentRejectedAndReadyAgain,
                       Ads::isUMPConsentOptionsRequired, Ads::isLoadingAdVideo, Ads::isBannerDisplaying}) {
        query();
    }
    for (auto request : {Ads::showUMPConsentAlert, Ads::showUMPConsentOptionsAlert, Ads::showBanner, Ads::dismissBanner,
                         Ads::enableConsentTestClearConsentInfo, Ads::showIronSourceTestSuite}) {
        request();
    }
    // These take one flag, and the two below take two, which is why they cannot join the list
    // above.
    for (auto request : {Ads::forceAllAdsIncludeConsent, Ads::prepareInterstitial, Ads::prepareAdVideo}) request(true);
    for (auto show : {Ads::showInterstitial, Ads::showAdVideo}) show(false, true);
    Ads::isAdVideoCached(true);
    Ads::enableConsentTestAndAddTestDevice("device");
}

// Most events are objects built by a `create` and handed straight to the manager. Their contents
// are mere fillers, such as 1 or an empty `{}`, so a new event type needs only a `create` that
// accepts such values.
void callAnalytics() {
    TAManager::appLaunch(true, VTLanguageType::English, 1, 1, 1);
    TAManager::calibrateTime(1);
    TAManager::event("plain");
    // The second form of `event`, with details; the plain one above covers the form without.
    TAManager::event("detailed", {{"key", "value"}});
    TAManager::setUserPropertyInt("property", 1);
    TAManager::setUserPropertyOnceInt("property", 1);
    TAManager::pay(TAEventPay::create());
    TAManager::coinsChanged(TAEventCoins::create(TACoinBonus::Purchase, 1, 1));
    TAManager::videoAdCompleted(TAEventVideoAd::create({}, 1));
    TAManager::levelStart(TAEventLevel::create({}, 1, 1));
    TAManager::levelEnd(TAEventLevel::create({}, 1, 1), 1, 1);
    // Both functions take the same kind of event, and each pass creates a new one instead of
    // sharing it.
    for (auto send : {TAManager::treasureSeason, TAManager::treasureSeasonPurchase}) send(TAEventSeason::create());
    TAManager::raceChallenge(TAEventRaceChallenge::create({}, 1, {}, 1, 1));
    TAManager::luckyCoupon(TAEventLuckyCoupon::create({}, 1, 1));
    for (auto send : {TAManager::missionOpen, TAManager::missionCompleted, TAManager::missionBox}) {
        send(TAEventMission::create(1));
    }
    TAManager::townLevelUp(TAEventTownLevelUp::create(1));
    TAManager::townBuilidngUpgrade(TAEventTownBuilding::create(1, 1, 1));
    TAManager::mergeOrder(TAEventMergeOrder::create(1, {}, {}, 1));
    TAManager::pinataParty(TAEventPinataParty::create(1, 1));
    // The tag is the same for the four calls, since it is the function that differs here and not
    // the test it names.
    for (auto send : {TAManager::abTestStart, TAManager::abTest1, TAManager::abTest2, TAManager::abTest3}) {
        send(ABTestTag::PiggyBankFourTiers);
    }
    TAManager::abTestLevel(ABTestLevel::A);
    InAppEvent::getUserGroup();
}

// Covers the store, the remote configuration, notifications and the network, each set up with its
// `init` where it has one.
void callServices() {
    IAPManager* store = IAPManager::sharedInstance();
    store->init();
    store->setSystemAlert(IAPSystemAlert::Standard);
    store->updateAllPrices();
    // No receiver is given for the outcome, so the purchase must cope with null here.
    store->purchaseProduct(IAPProductID::Coins1, nullptr);
    // These two are called on the Android class by name, while the calls above go through the
    // shared `IAPManager`.
    IAPManager_Android::showAlertPurchaseSuccess("thanks");
    IAPManager_Android::finishOrder("order");

    FirebaseManager::init();
    FirebaseConfig::updateConfig();
    // There is one getter for each type of value, so the four calls are not repeats of one
    // another.
    FirebaseConfig::getStringForKey("text");
    FirebaseConfig::getBoolForKey("flag");
    FirebaseConfig::getLongForKey("count");
    FirebaseConfig::getDoubleForKey("share");

    NotificationManager::init();
    NotificationManager::requestPermission(false);
    NotificationManager::hasPermission(false);
    NotificationManager::clearBadgeNumber();
    // Scheduled before it is cancelled, under the same ID, so the cancel that follows has
    // something to refer to. The last call then cancels without naming an ID.
    NotificationManager::scheduleNotification(60.0, NotificationID::LivesRefilled, "message", "title", false);
    NotificationManager::cancelNotification(NotificationID::LivesRefilled);
    NotificationManager::cancelAllNotifications();
    NetworkManager::isNetworkAvailable();
}

void callDevice() {
    using App = VTAppHelper;
    App::appVersion();
    App::appName();
    App::buildVersionSDK();
    // Names under `.invalid` are reserved and never resolve, so no real page can open.
    App::openInAppUrl("https://plumvale.invalid");
    App::isSupportInAppReview();
    App::isInstalledApp("other");
    App::openInstalledApp("other");
    App::showStore("other", "market");
    // `exitGame` stands in the middle of this list and has to return, as `prepare` and the calls
    // below still follow. `prepare` belongs to another class but shares the signature.
    for (auto request : {App::showContactEmail, App::openAppStore, App::showStoreRate, App::tryToOpenInAppReview,
                         App::showPrivacyConsent, App::exitGame, VTInAppReview::prepare}) {
        request();
    }
    VTInAppReview::isSupportInAppReview();
    VTInAppReview::tryToShow([] {});
    // Creating the alert is not enough; `show` is called on it as well, and likewise on the
    // message below.
    VTSystemAlert::create("title", "message")->show();
    VTSystemMessage::create("message")->show();
    VTDeviceHelper::isChineseTraditionalSystem();
    VTDeviceHelper::getAnroidSafeAreaRect();
    VTDeviceHelper::getDeviceFPS();
    VTHapticFeedback::hapticOccurred(VTHapticStyle::Click);
    VTDateBoot::now();
}

}  // namespace

// The four groups pass nothing to one another here; a wrapper for a new Java call belongs in the
// group of its area.
void makeEveryJavaCall() {
    callAdverts();
    callAnalytics();
    callServices();
    callDevice();
}

}  // namespace plumvale
