// The Java side's advert reports. They come on any thread, so each is handed to the engine's.

#include <jni.h>

#include "engine/base/EngineThread.h"
#include "platform/ads/AdCallbacks.h"
#include "platform/ads/AdManager.h"

using namespace plumvale;

namespace {

// `Code` is deduced from the parameter of the callback, so an export names only the function and
// the number is cast to whatever type that function expects. The cast doesn't check the range: a
// number with no matching enum value still reaches the callback.
template <class Code>
void postWithCode(void (*report)(Code), jint code) {
    // Both values are captured by copy, because the task can run after the native method has
    // returned and its arguments are gone.
    EngineThread::post([report, code] { report(static_cast<Code>(code)); });
}

}  // namespace

extern "C" {

// The exported name spells out the Java class and method, here `jniAdVideoDidCache` of
// `Ads.AdManager`. Renaming either side alone still builds, and the lookup fails when Java makes
// the call.
JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdVideoDidCache(JNIEnv*, jclass, jint platform) {
    postWithCode(AdVideoCallback::adVideoDidCache, platform);
}

// A failed load comes without a platform, so there is nothing to cast and the callback is posted
// directly.
JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdVideoDidCacheFailed(JNIEnv*, jclass) {
    EngineThread::post(AdVideoCallback::adVideoDidCacheFailed);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdVideoDidShow(JNIEnv*, jclass, jint platform) {
    postWithCode(AdVideoCallback::adVideoDidShow, platform);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdVideoDidShowFailed(JNIEnv*, jclass, jint platform) {
    postWithCode(AdVideoCallback::adVideoDidShowFailed, platform);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdVideoCompleted(JNIEnv*, jclass, jint platform) {
    postWithCode(AdVideoCallback::adVideoCompleted, platform);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdVideoDidDismiss(JNIEnv*, jclass, jint platform) {
    postWithCode(AdVideoCallback::adVideoDidDismiss, platform);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdInterstitialDidCache(JNIEnv*, jclass, jint platform) {
    postWithCode(AdInterstitialCallback::adInterstitialDidCache, platform);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdInterstitialDidShow(JNIEnv*, jclass, jint platform) {
    postWithCode(AdInterstitialCallback::adInterstitialDidShow, platform);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdInterstitialDidDismiss(JNIEnv*, jclass, jint platform) {
    postWithCode(AdInterstitialCallback::adInterstitialDidDismiss, platform);
}

// The number here is a rate and not a platform. It uses the same helper, as that only converts to
// the callback's own parameter type.
JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdANRRateDetected(JNIEnv*, jclass, jint rate) {
    postWithCode(AdManager::adANRRateDetected, rate);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdANRRateDetectedIronSource(JNIEnv*, jclass, jint rate) {
    postWithCode(AdManager::adANRRateDetectedIronSource, rate);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdConsentDidCache(JNIEnv*, jclass) {
    EngineThread::post(AdConsentCallback::adConsentUMPDidCache);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdConsentUMPUpdateAlertDidCache(JNIEnv*, jclass) {
    EngineThread::post(AdConsentCallback::adConsentUMPUpdateAlertDidCache);
}

// The only one of the four consent reports that carries a value, so it alone goes through the
// cast.
JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdConsentDidObtain(JNIEnv*, jclass, jint status) {
    postWithCode(AdConsentCallback::adConsentUMPDidObtain, status);
}

JNIEXPORT void JNICALL Java_Ads_AdManager_jniAdConsentShowFailed(JNIEnv*, jclass) {
    EngineThread::post(AdConsentCallback::adConsentUMPShowFailed);
}

// Both calls share one task, so the height is delivered before the banner is announced and no
// other engine task can run between them. Two separate posts would not promise that. The height is
// passed on in pixels, unconverted.
JNIEXPORT void JNICALL Java_Ads_AdBanner_jniAdBannerWillDisplay(JNIEnv*, jclass, jfloat heightInPixels) {
    EngineThread::post([heightInPixels] {
        AdBannerCallback::adBannerDidGetHeight(heightInPixels);
        AdBannerCallback::adBannerWillDisplay();
    });
}

JNIEXPORT void JNICALL Java_Ads_AdBanner_jniAdBannerWillDismiss(JNIEnv*, jclass) {
    EngineThread::post(AdBannerCallback::adBannerWillDismiss);
}

}  // extern "C"
