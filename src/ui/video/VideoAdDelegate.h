#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "ui/screen/Listening.h"

namespace plumvale {

/// Turns the events of a rewarded video into calls on its owner, which adds it as a child: its delays are its own
/// actions. Screens use it through `RewardedVideo`.
class VideoAdDelegate : public Node {
public:
    /// Any of these may be left empty.
    std::function<void()> enableMenuCallback;
    std::function<void()> disableMenuCallback;
    std::function<void()> updateStatusCallback;
    /// The video was watched to its end. The menus have just been unlocked.
    std::function<void()> videoCompletedCallback;
    /// A video that this delegate started failed or was closed before its end.
    std::function<void()> abandonedCallback;
    /// From the end of a video to its reward, while the game settles after the advert.
    float rewardDelay = 0.2f;
    /// Whether a video closed before its end has another one asked for at once.
    bool preparesAfterAbandon = true;

    static VideoAdDelegate* create() { return make<VideoAdDelegate>(); }
    VideoAdDelegate();

    /// Listening also ends with the delegate.
    void addVideoAdListener() { events_.setActive(true); }
    void removeVideoAdListener() { events_.setActive(false); }

    /// Locks the menus and starts a video. When none can be shown they are unlocked again and one is asked for.
    bool showVideoAd();
    /// Has the owner refresh its button, now and again once a missing video has loaded.
    void updateVideoAdStatus(bool prepareIfMissing = true);
    void enableMenuForVideoAd();
    void disableMenuForVideoAd();

    /// From a completion until the next video starts.
    bool isVideoCompleted() const { return isVideoCompleted_; }
    bool isWaitingForCache() const { return isWaitingForCache_; }

protected:
    /// Whether the events of a video's end are meant for this delegate.
    virtual bool ownsVideo() const { return true; }
    virtual void adVideoDidCompleted();

private:
    void adVideoDidCache();
    void adVideoDidShowFailed();
    void adVideoDidDismiss();
    /// Unlocks the menus a moment after a video that paid nothing, and refreshes the button.
    void giveBackAfterVideo(bool prepare);
    void adVideoCompleted();

    SubscriptionGroup events_;
    bool isWaitingForCache_ = false;
    bool isVideoCompleted_ = false;
};

}  // namespace plumvale
