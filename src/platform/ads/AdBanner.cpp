/*
 * Caches whether this player may have banners, and checks the remaining conditions each time one
 * is to be shown. The display itself is left to the Android side.
 */
#include "platform/ads/AdBanner.h"

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "app/user/UserData.h"
#include "core/BuildSettings.h"
#include "platform/ads/AdManager.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {

void AdBanner::init() {
    const AppInfo* info = DataManager::sharedAppInfo();
    isInited_ = true;
    isEnabled_ = !info->isAdRemoved() && !std::string_view(kAdmobBannerID).empty() &&
                 FirebaseConfig::isBannerAdEnabled() &&
                 (!info->isUserBeforeBannerAd() || FirebaseConfig::isBannerAdOldUserEnabled());
}

bool AdBanner::isBannerEnabled() {
    if (!isInited_ || !AdManager::isInited()) init();
    return isEnabled_;
}

void AdBanner::showBanner() {
    if (DataManager::sharedAppInfo()->isAdRemoved() || !isBannerEnabled() || AdManager::isAdDisabled()) return;
    const int beginLevel = FirebaseConfig::getBannerAdBeginLevel();
    // A begin level below 1 turns banners off. With 20, a player at level 19 gets none and one at
    // 20 does.
    if (beginLevel < 1 || DataManager::currentUser()->getUnlockedLevelID() < beginLevel) return;
    AdManager::init();
    AdManager_Android::showBanner();
}

void AdBanner::dismissBanner() {
    AdManager_Android::dismissBanner();
}

bool AdBanner::isBannerDisplaying() {
    return AdManager_Android::isBannerDisplaying();
}

void AdBanner::setAdHeightInternal(float points) {
    // Zero or less keeps the last known height.
    if (points > 0 && !VTNumber::isFloatEqual(points, 0)) height_ = points;
}

}  // namespace plumvale
