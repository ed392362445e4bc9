#pragma once

#include "liveops/Reward.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace engine {
class Armature;
enum class MovementEvent;
}  // namespace engine

namespace plumvale {

class RewardedVideo;
class StarChestReward;
class VideoMenuItem;

/// On a window this low, in points, the row of cards stands lower, clear of the top; the chest keeps to the middle,
/// clear of the buttons.
constexpr float kWinSizeHeightForPad = 670;

/// Opens a full star chest: the chest bursts, a card turns over for each reward, a video may add a card of coins, and
/// Claim pays them all and moves on to the next chest. Claim is the only way out.
class StarChestClaimAlert : public AlertBoard {
public:
    static StarChestClaimAlert* create() { return buildAlert<StarChestClaimAlert>(); }
    StarChestClaimAlert();
    ~StarChestClaimAlert() override;

    bool createView() override;
    void onKeyBackClicked() override {}
    float alertContainerScale() const override { return 1; }

    /// What the cards show, in their order: the chest's, then the video's coins.
    const RewardList& getRewards() const { return rewards_; }

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void showActionDone() override;
    void runDismissAlertAction(Animation animation, bool callDone) override;

private:
    void showChest();
    void movementEventCallFunc(Armature* armature, MovementEvent event, const std::string& movement);

    void openMenuItemAction();
    void createVideoMenuItem(float delay);
    void adVideoDidCompleted();
    /// Once the video has been watched: the coins that it added, drawn on first asking, or those that it owes.
    Reward* videoCoins();
    /// What a video of an earlier look at this chest won and the claim has not yet paid.
    static int owedVideoCoins();
    void claimMenuItemAction();
    /// The dialog and its buttons together.
    void setButtonsEnabled(bool enabled);

    void showStarChestReward(Reward* reward, int index, float delay);
    // In points, for as many cards as there are rewards: where a card settles, and the place that it swings
    // through just before.
    Vec2 getRewardPosition_2(int index) const;
    Vec2 getRewardPosition_3(int index) const;
    Vec2 rewardRowPoint(float x) const;

    ScopedSheet sheet_{"Alert/StarChestClaimAlert"};
    Menu* buttonMenu_ = nullptr;
    Armature* chestArmature_ = nullptr;
    MenuItemSpriteExt* openMenuItem_ = nullptr;
    MenuItemSpriteExt* claimMenuItem_ = nullptr;
    VideoMenuItem* videoMenuItem_ = nullptr;
    RewardedVideo* video_ = nullptr;
    RewardList rewards_;
    std::vector<StarChestReward*> rewardCards_;
    Retained<Reward> videoCoins_;
    /// How much lower the row of cards stands, in units.
    float rowOffset_ = 0;
};

}  // namespace plumvale
