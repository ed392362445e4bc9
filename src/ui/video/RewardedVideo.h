#pragma once

#include "platform/ads/AdIds.h"
#include "ui/video/CommonVideoItem.h"
#include "ui/video/VideoAdDelegate.h"
#include "ui/video/VideoMenuItem.h"

namespace plumvale {

class LayerBoard;

/// The whole of a rewarded-video offer: it locks its screen while the video runs, counts the video on its placement,
/// pays once and keeps its button current. It listens while on stage, and pays only for a video that it started, so a
/// dialog on top may offer one of its own.
///
///     video_ = RewardedVideo::attach(this, VideoAdType::Balloon, [this] { grant(); });
///     place(video_->drive(VideoMenuItem::create(gameText("Common.Free"), nullptr)), menu_, {kMid, 260});
class RewardedVideo : public VideoAdDelegate {
public:
    using Callback = std::function<void()>;

    /// Adds the offer to a screen or a dialog. That is unlocked again before `reward` runs, which may lock it anew.
    /// With `VideoAdType::None` nothing is counted and no cool-down is shown.
    static RewardedVideo* attach(LayerBoard* screen, VideoAdType placement, Callback reward);
    /// For any other owner, such as a table's cell, or a screen with more than its menu to lock.
    static RewardedVideo* attach(Node* owner, VideoAdType placement, Callback reward,
                                 std::function<void(bool)> setEnabled);

    RewardedVideo(VideoAdType placement, Callback reward);

    /// Makes a tap on the button click and start the video, and from now on shows on it whether one is loaded.
    VideoMenuItem* drive(VideoMenuItem* button);
    /// This one also counts down the placement's cool-down, and is greyed while `isUseful` says no.
    CommonVideoItem* drive(CommonVideoItem* button, std::function<bool()> isUseful = {});
    /// For another kind of button: only the tap. Set `updateStatusCallback` first if it is to show a state.
    void startOnTap(MenuItemSpriteExt* button);

    /// Runs when a video has really started.
    Callback startedCallback;

    /// For an owner that calls `AdData::videoDidCompleted` itself, once the reward has been taken.
    void leaveCountingToOwner() { countsVideo_ = false; }

    /// False when no video could be shown.
    bool show();
    void refresh() { updateVideoAdStatus(true); }
    static bool isReady();
    /// Until the placement allows another video: its cool-down or, with today's used up, midnight.
    int secondsUntilAllowed() const;

    void onEnter() override;
    void onExit() override;

private:
    bool ownsVideo() const override;
    void adVideoDidCompleted() override;
    void showStateOn(CommonVideoItem* button, bool isUseful);

    VideoAdType placement_;
    bool countsVideo_ = true;
    bool refreshesAfterReward_ = false;
};

}  // namespace plumvale
