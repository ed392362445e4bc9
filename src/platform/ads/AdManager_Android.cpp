/*
 * Forwards each advert call to a Java method through JavaBridge and hands back its answer, with no
 * state and no checks of its own. Full-screen adverts and consent go to one Java class, banners to
 * another. Classes and methods are named by strings, so the C++ compiler cannot notice a name that
 * no longer matches the Java side; a rename has to be made in both places.
 */
#include "platform/ads/AdManager_Android.h"

#include "engine/system/JavaBridge.h"

namespace plumvale {
namespace {

using engine::JavaBridge;

constexpr char kManager[] = "Ads/AdManager";
constexpr char kBanner[] = "Ads/AdBanner";

}  // namespace

void AdManager_Android::init(AdMediation mediation, AdUserANRRate rate, AdMediationFill fill, bool consentDisabled,
                             bool autoCacheDisabled, bool bannerEnabled, bool valueEnabled) {
    // Arguments go over by position: three enums, then four bools. Swapping two of the bools would
    // still compile and would quietly start the adverts with the wrong settings, so keep this
    // order in step with the Java method.
    JavaBridge::call(kManager, "staticInit", mediation, rate, fill, consentDisabled, autoCacheDisabled, bannerEnabled,
                     valueEnabled);
}

bool AdManager_Android::isSupportAdmobMediation() {
    return JavaBridge::call<bool>(kManager, "staticIsSupportAdmobMediation");
}

bool AdManager_Android::isAdDisabled() {
    // This Java name lacks the prefix its neighbours carry, so a search by prefix misses it.
    return JavaBridge::call<bool>(kManager, "isAdDisable");
}

void AdManager_Android::forceAllAdsIncludeConsent(bool force) {
    JavaBridge::call(kManager, "staticForceAllAdsIncludeConsent", force);
}

bool AdManager_Android::isSupportUMPConsent() {
    // The C++ names say UMPConsent where the Java names say Consent or AdConsent; search for the
    // string when following a call across.
    return JavaBridge::call<bool>(kManager, "staticIsSupportAdConsent");
}

bool AdManager_Android::isUMPConsentRequiredAndReady() {
    return JavaBridge::call<bool>(kManager, "staticIsConsentRequiredAndReady");
}

void AdManager_Android::showUMPConsentAlert() {
    JavaBridge::call(kManager, "staticShowConsentAlert");
}

bool AdManager_Android::isUMPConsentObtainedAndAccepted() {
    return JavaBridge::call<bool>(kManager, "staticIsConsentObtainedAndAccepted");
}

bool AdManager_Android::isUMPConsentObtainedAndRejected() {
    return JavaBridge::call<bool>(kManager, "staticIsConsentObtainedAndRejected");
}

bool AdManager_Android::isUMPConsentRejectedAndReadyAgain() {
    return JavaBridge::call<bool>(kManager, "staticIsConsentRejectedAndReadyAgain");
}

bool AdManager_Android::isUMPConsentOptionsRequired() {
    return JavaBridge::call<bool>(kManager, "staticIsConsentOptionsRequired");
}

void AdManager_Android::showUMPConsentOptionsAlert() {
    JavaBridge::call(kManager, "staticShowConsentOptionsAlert");
}

void AdManager_Android::prepareInterstitial(bool muted) {
    JavaBridge::call(kManager, "staticPrepareInterstitial", muted);
}

bool AdManager_Android::showInterstitial(bool muted, bool flag) {
    // The mute state goes first and the flag second; both are bools, so a swap would compile
    // unnoticed.
    return JavaBridge::call<bool>(kManager, "staticShowInterstitial", muted, flag);
}

bool AdManager_Android::isAdVideoCached(bool flag) {
    return JavaBridge::call<bool>(kManager, "staticIsAdVideoCached", flag);
}

bool AdManager_Android::isLoadingAdVideo() {
    return JavaBridge::call<bool>(kManager, "staticIsLoadingAdVideo");
}

void AdManager_Android::prepareAdVideo(bool muted) {
    JavaBridge::call(kManager, "staticPrepareAdVideo", muted);
}

bool AdManager_Android::showAdVideo(bool muted, bool flag) {
    return JavaBridge::call<bool>(kManager, "staticShowAdVideo", muted, flag);
}

void AdManager_Android::showBanner() {
    JavaBridge::call(kBanner, "staticShowBanner");
}

void AdManager_Android::dismissBanner() {
    JavaBridge::call(kBanner, "staticDismissBanner");
}

bool AdManager_Android::isBannerDisplaying() {
    // Java is asked each time; no banner state is kept here that could go stale.
    return JavaBridge::call<bool>(kBanner, "staticIsBannerDisplaying");
}

void AdManager_Android::enableConsentTestAndAddTestDevice(const std::string& deviceID) {
    JavaBridge::call(kManager, "staticEnableConsentTestAndAddTestDevice", deviceID);
}

void AdManager_Android::enableConsentTestClearConsentInfo() {
    JavaBridge::call(kManager, "staticEnableConsentTestClearConsentInfo");
}

void AdManager_Android::showIronSourceTestSuite() {
    JavaBridge::call(kManager, "staticShowIronSourceTestSuite");
}

}  // namespace plumvale
