#pragma once

#include "engine/input/MenuItem.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/layout/Place.h"
#include "ui/rewards/RewardNode.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class RewardRow;

/// Presents rewards over the whole screen until the player claims them. It credits nothing: its creator does.
class ClaimRewardsLayer : public AlertBoard {
public:
    /// Runs first when Claim is tapped.
    MenuCallback claimCallback;

    /// `box` has no parent and stands at a screen position, from where it flies to the middle and plays "Show", "Open"
    /// and "Opened". Without one the rewards appear at once, in front of a shine.
    static ClaimRewardsLayer* create(RewardList rewards, UISpineAnimation* box = nullptr) {
        return buildAlert<ClaimRewardsLayer>(std::move(rewards), box);
    }
    static ClaimRewardsLayer* create(Reward* reward, UISpineAnimation* box = nullptr) {
        return create(RewardList{reward}, box);
    }

    explicit ClaimRewardsLayer(RewardList rewards, UISpineAnimation* box = nullptr);
    ~ClaimRewardsLayer() override;

    /// Before showing.
    void setSubtitle(std::string subtitle) { subtitle_ = std::move(subtitle); }
    const std::string& getSubtitle() const { return subtitle_; }

    void unload() override;
    bool createView() override;
    void onKeyBackClicked() override {}

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;

    // The parts around the rewards.
    virtual void showTitle();
    virtual void showSubtitle();
    virtual void showInfo() {}
    /// Where the title stands, above the rewards and the subtitle if there is one.
    Coordinate getTitlePositionY() const;
    LabelExt* createInfoLabel(const std::string& text) const;

    RewardList rewards_;
    /// The height of the band in the middle that the rewards take up, in units.
    float rewardsHeight_ = 1000;

private:
    void flyBoxIn();
    void showShine();
    void showRewards();
    void showClaimButton();
    void claimMenuItemAction(MenuItem* sender);

    std::string subtitle_;
    Retained<UISpineAnimation> box_;
    RewardRow* rewardRow_ = nullptr;
};

}  // namespace plumvale
