/*
 * Decides which advert network runs and whether a request may reach the Java side at all. Requests
 * to prepare or show an advert pass through startAndCheckAllowed, which runs init once; init
 * settles mediation_ from the remote settings and the stored freeze records, and later checks read
 * that same choice. Freeze reports arrive through the two adANRRateDetected methods and update
 * AppInfo, so they can affect requests in this run as well as the choice in the next.
 */
#include "platform/ads/AdManager.h"

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "app/records/AppSettings.h"
#include "platform/ads/AdBanner.h"
#include "platform/analytics/TAManager.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

const AppInfo::ANRRecord& anrOf(AdMediation network) {
    return DataManager::sharedAppInfo()->getANRRecord(network);
}

/// Whether the network froze the app too often, and so recently that it is not given another chance yet.
bool isCoolingDown(AdMediation network) {
    // The setting is in hours, while the times are compared in seconds. With 24 hours set, a high
    // record detected 10 hours ago is still cooling down, and one detected exactly 24 hours ago is
    // not.
    const double coolDown = static_cast<double>(FirebaseConfig::getAdANRUserCoolTimeHours()) * kSecondsPerHour;
    return anrOf(network).isHigh() && deviceNow() - anrOf(network).detectedTime < coolDown;
}

/// The network to use in place of one that freezes the app. Nothing when no adverts should run.
std::optional<AdMediation> replacementFor(AdMediation network) {
    // Three settings fix the answer without looking at a freeze record; only Automatic leaves the
    // switch and goes on to the cool-down checks.
    switch (FirebaseConfig::getAdMediationANR()) {
        case AdMediationANR::Stop: return std::nullopt;
        case AdMediationANR::UseIronSource: return AdMediation::IronSource;
        case AdMediationANR::KeepNetwork: return network;
        case AdMediationANR::Automatic: break;
    }
    if (!isCoolingDown(network)) return network;
    const AdMediation other = network == AdMediation::Admob ? AdMediation::IronSource : AdMediation::Admob;
    // Under Automatic, a cooling AdMob gives way to IronSource and the reverse; when both are
    // cooling, the empty result makes init stop before it starts the Java side.
    if (isCoolingDown(other)) return std::nullopt;
    return other;
}

/// Adverts play muted when the player has switched the music off.
bool isMuted() {
    return !DataManager::sharedAppSettings()->getIsBackgroundSoundOn();
}

bool areAdsRemoved() {
    return DataManager::sharedAppInfo()->isAdRemoved();
}

void storeANRRate(AdMediation network, AdUserANRRate rate, void (AppInfo::*store)(AdUserANRRate),
                  const char* userProperty) {
    // Read before the store call, which may change the answer. The user property is sent just when
    // the record crosses between high and not high, so a new rate on the same side is handed to
    // AppInfo but not reported.
    const bool wasHigh = anrOf(network).isHigh();
    (DataManager::sharedAppInfo()->*store)(rate);
    // The next freeze may be the end of this run.
    if (anrOf(network).isHigh()) DataManager::saveDataManager();
    if (anrOf(network).isHigh() != wasHigh) TAManager::setUserPropertyInt(userProperty, static_cast<int>(rate));
}

}  // namespace

void AdManager::init() {
    // The flag is set before the early returns below, so a refused start also counts as done.
    if (std::exchange(isInited_, true)) return;

    // AdMob may run only where the consent form can be shown.
    const bool consentDisabled = FirebaseConfig::isAdConsentDisabled();
    // The condition groups as (consentDisabled || isSupportUMPConsent()), so Java is not asked
    // about the form when consent is disabled.
    mediation_ = consentDisabled || isSupportUMPConsent() ? FirebaseConfig::getAdMediation() : AdMediation::IronSource;
    if (anrOf(mediation_).isHigh()) {
        const std::optional<AdMediation> replacement = replacementFor(mediation_);
        // mediation_ still names the refused network here, which lets isAdDisabledForANR turn
        // later requests down.
        if (!replacement) return;
        mediation_ = *replacement;
    }

    // These two stay as they are if AdMob then turns out to be unavailable.
    const AdUserANRRate rate = anrOf(mediation_).rate;
    const bool valueEnabled = mediation_ == AdMediation::Admob && FirebaseConfig::isAdMediationValueEnabled();
    if (mediation_ == AdMediation::Admob && !isSupportAdmobMediation()) {
        mediation_ = AdMediation::IronSource;
        if (isCoolingDown(mediation_)) return;
    }

    AdManager_Android::init(mediation_, rate, FirebaseConfig::getAdMediationFill(), consentDisabled,
                            FirebaseConfig::isAdAutoCacheDisabled(), AdBanner::isBannerEnabled(), valueEnabled);
}

bool AdManager::isAdDisabled() {
    return isAdDisabledForANR() || AdManager_Android::isAdDisabled();
}

bool AdManager::isAdDisabledForANR() {
    // Before init the network is None and the answer is false, so a caller that needs the real
    // answer must run init first, as startAndCheckAllowed does.
    return mediation_ != AdMediation::None && anrOf(mediation_).isHigh() &&
           FirebaseConfig::getAdMediationANR() != AdMediationANR::KeepNetwork;
}

bool AdManager::startAndCheckAllowed() {
    init();
    return !isAdDisabledForANR();
}

void AdManager::prepareInterstitial() {
    if (!areAdsRemoved() && startAndCheckAllowed()) AdManager_Android::prepareInterstitial(isMuted());
}

bool AdManager::showInterstitial(bool flag) {
    return !areAdsRemoved() && startAndCheckAllowed() && AdManager_Android::showInterstitial(isMuted(), flag);
}

bool AdManager::isAdVideoCached(bool flag) {
    return !isAdDisabledForANR() && AdManager_Android::isAdVideoCached(flag);
}

bool AdManager::isLoadingAdVideo() {
    return !isAdDisabledForANR() && AdManager_Android::isLoadingAdVideo();
}

void AdManager::prepareAdVideo() {
    if (startAndCheckAllowed()) AdManager_Android::prepareAdVideo(isMuted());
}

bool AdManager::showAdVideo(bool flag) {
    return startAndCheckAllowed() && AdManager_Android::showAdVideo(isMuted(), flag);
}

void AdManager::adANRRateDetected(AdUserANRRate rate) {
    storeANRRate(AdMediation::Admob, rate, &AppInfo::detectedUserANRRate, TAUserProperty::kUserPropertyNameANRAdmob);
}

void AdManager::adANRRateDetectedIronSource(AdUserANRRate rate) {
    storeANRRate(AdMediation::IronSource, rate, &AppInfo::detectedUserANRRateIronSource,
                 TAUserProperty::kUserPropertyNameANRIronsource);
}

}  // namespace plumvale
