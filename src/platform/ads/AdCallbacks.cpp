/*
 * Turns reports about videos, interstitials, banners and consent into events, with the platform as
 * payload where the report has one. Most reports are only passed on; a cached video and a consent
 * answer are first recorded in `AppInfo`, and a banner's height goes to `AdBanner` without an
 * event. The list of video listeners is separate from the events: it only answers who registered
 * last.
 */
#include "platform/ads/AdCallbacks.h"

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "core/events/VTEventCenter.h"
#include "engine/scene/View.h"
#include "platform/ads/AdBanner.h"
#include "platform/analytics/TAManager.h"

namespace plumvale {

void AdVideoCallback::adVideoDidCache(AdVideoPlatform platform) {
    // Recorded before the event, so whoever handles it already finds the flag set.
    DataManager::sharedAppInfo()->setIsAdSuccessCached(true);
    VTEventCenter::post(kAdVideoCallbackEventDidCache, box(platform));
}

void AdVideoCallback::adVideoDidCacheFailed() {
    VTEventCenter::post(kAdVideoCallbackEventDidCacheFailed);
}

void AdVideoCallback::adVideoDidShow(AdVideoPlatform platform) {
    VTEventCenter::post(kAdVideoCallbackEventDidShow, box(platform));
}

void AdVideoCallback::adVideoDidShowFailed(AdVideoPlatform platform) {
    VTEventCenter::post(kAdVideoCallbackEventDidShowFailed, box(platform));
}

void AdVideoCallback::adVideoCompleted(AdVideoPlatform platform) {
    VTEventCenter::post(kAdVideoCallbackEventCompleted, box(platform));
}

void AdVideoCallback::adVideoDidDismiss(AdVideoPlatform platform) {
    VTEventCenter::post(kAdVideoCallbackEventDidDismiss, box(platform));
}

void AdVideoCallback::addListener(const Object* listener) {
    // Adding a listener twice makes two entries, and `removeListener` takes out both.
    if (listener) listeners().emplace_back(listener);
}

void AdVideoCallback::removeListener(const Object* listener) {
    std::erase_if(listeners(), [listener](const Weak<const Object>& each) { return each == listener; });
}

bool AdVideoCallback::isLatestListener(const Object* listener) {
    // An earlier listener becomes the latest again only when the later entries are removed, so a
    // listener that is done should call `removeListener`. The empty check must come before `back`.
    return listener && !listeners().empty() && listeners().back() == listener;
}

std::vector<Weak<const Object>>& AdVideoCallback::listeners() {
    // A local static exists from the first call on, so registering does not depend on the order in
    // which globals are set up.
    static std::vector<Weak<const Object>> registered;
    return registered;
}

void AdInterstitialCallback::adInterstitialDidCache(AdInterstitialPlatform platform) {
    VTEventCenter::post(kAdInterstitialCallbackEventDidCache, box(platform));
}

void AdInterstitialCallback::adInterstitialDidShow(AdInterstitialPlatform platform) {
    VTEventCenter::post(kAdInterstitialCallbackEventDidShow, box(platform));
}

void AdInterstitialCallback::adInterstitialDidDismiss(AdInterstitialPlatform platform) {
    VTEventCenter::post(kAdInterstitialCallbackEventDidDismiss, box(platform));
}

void AdBannerCallback::adBannerDidGetHeight(float pixels) {
    // The part of the banner that lies on the bar below the game takes no room from it.
    const float scale = View::pixelsPerPoint();
    // With 180 pixels, a viewport bottom of 30 and 3 pixels per point, the height is 50 points.
    // The check on the scale avoids dividing by zero.
    if (scale > 0) AdBanner::setAdHeightInternal((pixels - View::viewport().bottom()) / scale);
}

void AdBannerCallback::adBannerWillDisplay() {
    VTEventCenter::post(kAdBannerCallbackEventWillDisplay);
}

void AdBannerCallback::adBannerWillDismiss() {
    VTEventCenter::post(kAdBannerCallbackEventWillDismiss);
}

void AdConsentCallback::adConsentUMPDidCache() {
    VTEventCenter::post(kAdConsentCallbackEventUMPDidCache);
}

void AdConsentCallback::adConsentUMPUpdateAlertDidCache() {
    VTEventCenter::post(kAdConsentCallbackEventUMPUpdateAlertDidCache);
}

void AdConsentCallback::adConsentUMPShowFailed() {
    VTEventCenter::post(kAdConsentCallbackEventUMPShowFailed);
}

void AdConsentCallback::adConsentUMPDidObtain(UMPStatus status) {
    AppInfo* info = DataManager::sharedAppInfo();
    // Compared before the new status is stored, or the two would always match. The event goes out
    // for every answer, the analytics property only for a changed one.
    const bool changed = info->getUMPStatus() != status;
    info->didUMPConsentObtain(status);
    VTEventCenter::post(kAdConsentCallbackEventUMPDidObtain);
    if (changed) TAManager::setUserPropertyInt(TAUserProperty::kUserPropertyNameUMPConsent, static_cast<int>(status));
}

}  // namespace plumvale
