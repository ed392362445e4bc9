#pragma once

#include "liveops/Reward.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class RewardNode;
class RewardedVideo;
class VideoMenuItem;

/// The gift that the flying balloon brings: a video opens it, and Claim pays one of nine rewards, drawn at random.
class BalloonVideoAlert : public AlertBoard {
public:
    static BalloonVideoAlert* create() { return buildAlert<BalloonVideoAlert>(); }
    BalloonVideoAlert();

    bool createView() override;
    /// Ignored once the video has been watched: the gift is to be claimed.
    void onKeyBackClicked() override;

    /// Whether a video was watched to its end; the hub waits longer for the next flight then.
    bool isVideoAdCompleted() const;
    /// Null until the gift has opened.
    Reward* getShownReward() const;

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void runDismissAlertAction(Animation animation, bool callDone) override;

private:
    void adVideoDidCompleted();
    void openGift();
    void showVideoReward();
    void claimMenuItemAction();

    ScopedSheet sheet_{"Alert/BalloonVideoAlert/BalloonVideoAlert"};
    ScopedPictures pictures_;
    RewardedVideo* video_ = nullptr;
    VideoMenuItem* videoMenuItem_ = nullptr;
    MenuItemSpriteExt* closeItem_ = nullptr;
    std::vector<Node*> invitation_;
    RewardNode* rewardNode_ = nullptr;
};

}  // namespace plumvale
