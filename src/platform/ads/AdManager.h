#pragma once

#include "platform/ads/AdManager_Android.h"

namespace plumvale {

/// Full-screen adverts and the consent form. It chooses the advert network once per run, and holds adverts back from a
/// network that keeps freezing this device. Results arrive as the events of AdCallbacks.h.
class AdManager : private AdManager_Android {
public:
    /// The first request for an advert calls this too. A start that is refused is not tried again in this run.
    static void init();
    static bool isInited() { return isInited_; }
    static bool isAdDisabled();
    static bool isAdDisabledForANR();
    using AdManager_Android::isSupportAdmobMediation;

    // `flag` goes to the Java side as it is.

    /// Interstitials end with the first purchase; rewarded videos stay.
    static void prepareInterstitial();
    static bool showInterstitial(bool flag = true);
    static bool isAdVideoCached(bool flag = true);
    static bool isLoadingAdVideo();
    static void prepareAdVideo();
    static bool showAdVideo(bool flag = true);

    using AdManager_Android::forceAllAdsIncludeConsent;
    using AdManager_Android::isSupportUMPConsent;
    using AdManager_Android::isUMPConsentObtainedAndAccepted;
    using AdManager_Android::isUMPConsentObtainedAndRejected;
    using AdManager_Android::isUMPConsentOptionsRequired;
    using AdManager_Android::isUMPConsentRejectedAndReadyAgain;
    using AdManager_Android::isUMPConsentRequiredAndReady;
    using AdManager_Android::showUMPConsentAlert;
    using AdManager_Android::showUMPConsentOptionsAlert;

    // Android has no tracking-permission prompt.
    static bool isOnlyATTConsentRequired() { return false; }
    static bool isATTConsentRequired() { return false; }
    static bool isATTConsentRequiredAndMainSceneReady() { return false; }
    static bool showATTConsentAlert(ATTDisplayScene, ATTPreScene) { return false; }

    // The Java side's reports of how often a network froze the app.
    static void adANRRateDetected(AdUserANRRate rate);
    static void adANRRateDetectedIronSource(AdUserANRRate rate);

private:
    static bool startAndCheckAllowed();

    static inline bool isInited_ = false;
    static inline AdMediation mediation_ = AdMediation::None;
};

}  // namespace plumvale
