#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/ads/AdIds.h"

// What the Java side reports about adverts. Each report is posted as the event of the same name, on the engine thread:
// the natives, and the desktop host, forward to these.

namespace plumvale {

/// An entry in the registry of who is waiting for a video. It does not keep its object alive.
class AdVideoListener : public Object {
public:
    explicit AdVideoListener(Object* listener) : listener_(listener) {}

    Object* getListenerRef() const { return listener_; }

private:
    Weak<Object> listener_;
};

class AdVideoCallback {
public:
    static void adVideoDidCache(AdVideoPlatform platform);
    static void adVideoDidCacheFailed();
    static void adVideoDidShow(AdVideoPlatform platform);
    static void adVideoDidShowFailed(AdVideoPlatform platform);
    /// Only this earns the reward. A skipped video is dismissed without it.
    static void adVideoCompleted(AdVideoPlatform platform);
    static void adVideoDidDismiss(AdVideoPlatform platform);

    static void addListener(Object* listener);
    static void removeListener(const Object* listener);

private:
    static inline std::vector<Retained<AdVideoListener>> listeners_;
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
