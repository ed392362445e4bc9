#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/ads/AdIds.h"

// What the Java side reports about adverts. Each report is posted as the event of the same name, on the engine thread:
// the natives, and the desktop host, forward to these.

namespace plumvale {

class AdVideoCallback {
public:
    static void adVideoDidCache(AdVideoPlatform platform);
    static void adVideoDidCacheFailed();
    static void adVideoDidShow(AdVideoPlatform platform);
    static void adVideoDidShowFailed(AdVideoPlatform platform);
    /// Only this earns the reward. A skipped video is dismissed without it.
    static void adVideoCompleted(AdVideoPlatform platform);
    static void adVideoDidDismiss(AdVideoPlatform platform);

    /// Who asked to hear of videos, the latest last. A listener is not kept alive: once gone it is never the latest.
    static void addListener(const Object* listener);
    static void removeListener(const Object* listener);
    static bool isLatestListener(const Object* listener);

private:
    static std::vector<Weak<const Object>>& listeners();
};

class AdInterstitialCallback {
public:
    static void adInterstitialDidCache(AdInterstitialPlatform platform);
    static void adInterstitialDidShow(AdInterstitialPlatform platform);
    static void adInterstitialDidDismiss(AdInterstitialPlatform platform);
};

class AdBannerCallback {
public:
    static void adBannerDidGetHeight(float pixels);
    static void adBannerWillDisplay();
    static void adBannerWillDismiss();
};

class AdConsentCallback {
public:
    static void adConsentUMPDidCache();
    static void adConsentUMPUpdateAlertDidCache();
    static void adConsentUMPShowFailed();
    static void adConsentUMPDidObtain(UMPStatus status);
};

}  // namespace plumvale
