/*
 * Declares the static calls into the Java side that AdManager wraps. AdManager inherits from the
 * class privately, republishes consent calls by using-declarations, and puts its own checks in
 * front of the advert calls, so a call made here directly skips the freeze, purchase and mute
 * rules.
 */
#pragma once

#include <string>

#include "platform/ads/AdIds.h"

namespace plumvale {

/// The Java side's advert calls, unguarded. The game goes through `AdManager` and `AdBanner`.
class AdManager_Android {
public:
    // Expects a network already settled on; AdManager::init chooses it and gets here at most once
    // per run.
    static void init(AdMediation mediation, AdUserANRRate rate, AdMediationFill fill, bool consentDisabled,
                     bool autoCacheDisabled, bool bannerEnabled, bool valueEnabled);
    static bool isSupportAdmobMediation();
    static bool isAdDisabled();

    static void forceAllAdsIncludeConsent(bool force);
    static bool isSupportUMPConsent();
    static bool isUMPConsentRequiredAndReady();
    static void showUMPConsentAlert();
    static bool isUMPConsentObtainedAndAccepted();
    static bool isUMPConsentObtainedAndRejected();
    static bool isUMPConsentRejectedAndReadyAgain();
    static bool isUMPConsentOptionsRequired();
    static void showUMPConsentOptionsAlert();

    // The mute state is passed with each request, so a changed music setting counts from the next
    // one.
    static void prepareInterstitial(bool muted);
    static bool showInterstitial(bool muted, bool flag);

    static bool isAdVideoCached(bool flag);
    static bool isLoadingAdVideo();
    static void prepareAdVideo(bool muted);
    static bool showAdVideo(bool muted, bool flag);

    static void showBanner();
    static void dismissBanner();
    static bool isBannerDisplaying();

    // For developers.
    static void enableConsentTestAndAddTestDevice(const std::string& deviceID);
    static void enableConsentTestClearConsentInfo();
    static void showIronSourceTestSuite();
};

}  // namespace plumvale
