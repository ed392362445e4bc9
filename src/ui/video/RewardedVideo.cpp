/*
 * Carries a rewarded-video offer from tap to reward. A tap reaches `show`, which records this
 * offer in `lastStarter` and has the base class lock the menus and start the advert. The events of
 * a video's end may reach several listening offers, and `ownsVideo` lets them through only for the
 * last starter; a completion then arrives at `adVideoDidCompleted`. The button's look takes
 * another path: `drive` installs `updateStatusCallback`, and `refresh` runs it.
 */
#include "ui/video/RewardedVideo.h"

#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "platform/ads/AdManager.h"
#include "ui/screen/AlertBoard.h"
#include "ui/time/Countdown.h"

namespace plumvale {
namespace {

/// The events of a video do not say who asked for it.
Weak<RewardedVideo> lastStarter;

AdData* adData() {
    return DataManager::currentUser()->getAdData();
}

void setScreenEnabled(LayerBoard* screen, bool enabled) {
    if (auto* dialog = dynamic_cast<AlertBoard*>(screen)) {
        // A dialog that has been dismissed stays locked, even when the unlocking after an advert
        // comes late.
        dialog->setEnabled(enabled && !dialog->isDidDismiss());
    } else if (enabled) {
        screen->enableLayer();
    } else {
        screen->disableLayer();
    }
}

}  // namespace

RewardedVideo* RewardedVideo::attach(LayerBoard* screen, VideoAdType placement, Callback reward) {
    return attach(screen, placement, std::move(reward), [screen](bool enabled) { setScreenEnabled(screen, enabled); });
}

RewardedVideo* RewardedVideo::attach(Node* owner, VideoAdType placement, Callback reward,
                                     std::function<void(bool)> setEnabled) {
    auto* video = make<RewardedVideo>(placement, std::move(reward));
    if (setEnabled) {
        video->enableMenuCallback = [setEnabled] { setEnabled(true); };
        video->disableMenuCallback = [setEnabled] { setEnabled(false); };
    }
    owner->addChild(video);
    return video;
}

RewardedVideo::RewardedVideo(VideoAdType placement, Callback reward) : placement_(placement) {
    videoCompletedCallback = std::move(reward);
}

void RewardedVideo::onEnter() {
    VideoAdDelegate::onEnter();
    addVideoAdListener();
    // The event of a video that loaded while the offer was off stage was not heard, so the button
    // catches up here.
    if (isWaitingForCache() && isReady()) refresh();
}

void RewardedVideo::onExit() {
    removeVideoAdListener();
    VideoAdDelegate::onExit();
}

// Watching

bool RewardedVideo::isReady() {
    return AdManager::isAdVideoCached(true);
}

bool RewardedVideo::show() {
    // Set before the start, so that an event raised during it already finds its owner.
    lastStarter = this;
    const bool started = showVideoAd();
    if (started && startedCallback) startedCallback();
    return started;
}

bool RewardedVideo::ownsVideo() const {
    return lastStarter == this;
}

void RewardedVideo::adVideoDidCompleted() {
    // Counted before the base class runs the reward, so that the reward already finds this video
    // counted.
    if (countsVideo_ && placement_ != VideoAdType::None) adData()->videoDidCompleted(placement_);
    VideoAdDelegate::adVideoDidCompleted();
    if (refreshesAfterReward_ && isOnStage()) refresh();
}

int RewardedVideo::secondsUntilAllowed() const {
    if (placement_ == VideoAdType::None) return 0;
    VideoAdData* counter = adData()->getVideoAdData(placement_);
    counter->checkResetVideoAdsCount();
    // With 2 videos left and 30 seconds of cool-down this gives 30; with 0 left the cool-down no
    // longer matters, and the time to the reset is given.
    return counter->getVideoAdsRemainCount() > 0 ? counter->getVideoAdsRemainSeconds()
                                                 : counter->getVideoAdsResetRemainSeconds();
}

// Buttons

VideoMenuItem* RewardedVideo::drive(VideoMenuItem* button) {
    updateStatusCallback = [button = Weak(button)] {
        if (!button) return;
        const bool ready = isReady();
        button->setEnabled(ready);
        button->setLoading(!ready);
    };
    // Comes after the callback is set, because it ends in a refresh that draws the button's first
    // state.
    startOnTap(button);
    return button;
}

CommonVideoItem* RewardedVideo::drive(CommonVideoItem* button, std::function<bool()> isUseful) {
    updateStatusCallback = [this, button = Weak(button), isUseful] {
        if (button) showStateOn(button, !isUseful || isUseful());
    };
    refreshesAfterReward_ = true;
    startOnTap(button);
    return button;
}

void RewardedVideo::startOnTap(MenuItemSpriteExt* button) {
    if (!button) return;
    button->setCallback(withClick([video = Weak(this), button] {
        // The game stands still behind the advert, and would show the button caught in mid-spring.
        button->resetScale();
        if (video) video->show();
    }));
    refresh();
}

void RewardedVideo::showStateOn(CommonVideoItem* button, bool isUseful) {
    stopCountdown(this);
    // The cool-down goes first: a loaded video does not bring the title back until it is over.
    if (secondsUntilAllowed() > 0) {
        button->showCD();
        const auto showTime = [button = Weak(button)](int seconds) {
            if (button) button->updateTimeLabel(seconds);
        };
        // The closing refresh comes back to this method, which with no seconds left picks the
        // title or the loading face.
        runCountdown(
            this, [this] { return secondsUntilAllowed(); }, showTime, [this] { refresh(); });
    } else if (isReady()) {
        button->showTitle(isUseful);
    } else {
        button->showLoading();
    }
}

}  // namespace plumvale
