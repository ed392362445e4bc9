#include "ui/video/VideoAdDelegate.h"

#include "engine/action/Actions.h"
#include "platform/ads/AdManager.h"

namespace plumvale {
namespace {

/// The menus come back after this even if the advert never reports.
constexpr float kSafetySeconds = 5;
constexpr int kVideoMenuEnbaleActionTag = 1001;
// The game needs a few frames to settle after an advert has given the screen back.
constexpr float kEventDelay = 0.1f;

/// Takes a copy, so that the callback may replace itself.
void notify(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

VideoAdDelegate::VideoAdDelegate() {
    events_.add(kAdVideoCallbackEventDidCache, [this] { adVideoDidCache(); });
    events_.add(kAdVideoCallbackEventDidShowFailed, [this] { adVideoDidShowFailed(); });
    events_.add(kAdVideoCallbackEventDidDismiss, [this] { adVideoDidDismiss(); });
    events_.add(kAdVideoCallbackEventCompleted, [this] { adVideoCompleted(); });
}

bool VideoAdDelegate::showVideoAd() {
    disableMenuForVideoAd();
    isWaitingForCache_ = false;
    isVideoCompleted_ = false;
    if (AdManager::showAdVideo(true)) {
        run(act::after(kSafetySeconds, [this] { enableMenuForVideoAd(); }), kVideoMenuEnbaleActionTag);
        return true;
    }
    enableMenuForVideoAd();
    updateVideoAdStatus(true);
    return false;
}

void VideoAdDelegate::updateVideoAdStatus(bool prepareIfMissing) {
    notify(updateStatusCallback);
    isWaitingForCache_ = !AdManager::isAdVideoCached(true);
    if (isWaitingForCache_ && prepareIfMissing) AdManager::prepareAdVideo();
}

void VideoAdDelegate::enableMenuForVideoAd() {
    stopActionByTag(kVideoMenuEnbaleActionTag);
    notify(enableMenuCallback);
}

void VideoAdDelegate::disableMenuForVideoAd() {
    stopActionByTag(kVideoMenuEnbaleActionTag);
    notify(disableMenuCallback);
}

void VideoAdDelegate::adVideoDidCache() {
    if (std::exchange(isWaitingForCache_, false)) run(act::after(kEventDelay, [this] { updateVideoAdStatus(false); }));
}

void VideoAdDelegate::adVideoDidShowFailed() {
    giveBackAfterVideo(true);
}

void VideoAdDelegate::adVideoDidDismiss() {
    // Closing a video before its end leaves things as a failure does, but for the new video.
    if (!isVideoCompleted_) giveBackAfterVideo(preparesAfterAbandon);
}

void VideoAdDelegate::giveBackAfterVideo(bool prepare) {
    if (!ownsVideo()) return;
    run(act::after(kEventDelay, [this, prepare] {
        notify(abandonedCallback);
        enableMenuForVideoAd();
        updateVideoAdStatus(prepare);
    }));
}

void VideoAdDelegate::adVideoCompleted() {
    if (!ownsVideo() || std::exchange(isVideoCompleted_, true)) return;
    run(act::after(rewardDelay, [this] { adVideoDidCompleted(); }));
}

void VideoAdDelegate::adVideoDidCompleted() {
    enableMenuForVideoAd();
    notify(videoCompletedCallback);
}

}  // namespace plumvale
