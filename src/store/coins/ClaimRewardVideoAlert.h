#pragma once

#include "liveops/Reward.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class RewardRow;
class RewardedVideo;
class VideoMenuItem;

/// Hands over a free reward and offers to double it for a video. It credits the reward, and closes only when claimed.
class ClaimRewardVideoAlert : public AlertBoard {
public:
    static ClaimRewardVideoAlert* create(RewardList rewards) {
        return buildAlert<ClaimRewardVideoAlert>(std::move(rewards));
    }
    explicit ClaimRewardVideoAlert(RewardList rewards) : rewards_(std::move(rewards)) {}
    ~ClaimRewardVideoAlert() override;

    void onKeyBackClicked() override {}
    float alertContainerScale() const override { return 1; }

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation, bool) override { fadeAway(); }

private:
    void showRewards();
    void showButtons();
    void adVideoDidCompleted();
    /// Once: every count doubles and the double button goes.
    void showDoubled();
    void claimMenuItemAction();

    RewardList rewards_;
    RewardRow* rewardRow_ = nullptr;
    VideoMenuItem* videoMenuItem_ = nullptr;
    RewardedVideo* video_ = nullptr;
};

}  // namespace plumvale
