#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/input/MenuItem.h"
#include "level/grid/Directions.h"
#include "liveops/Reward.h"
#include "liveops/race/RaceChallenge.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"
#include "ui/time/TimerPanel.h"

namespace plumvale {

class MenuItemSpriteExt;
class RacePlayerNode;
class TipNode;
struct RaceSkin;

/// The race itself, over the whole screen: the five racers on their track, the boxes of the paying places, the round
/// and the time left. Each racer moves on from what it last showed. It credits nothing: a claim goes to its opener.
class RaceChallengeAlert : public AlertBoard, public TimerPanelDelegate {
public:
    using ClaimCallback = std::function<void(int ranking, Vec2 worldPosition, float scale)>;

    /// By the close button or the back key, not by a claim.
    std::function<void()> closeCallback;
    ClaimCallback claimCallback;

    /// Null unless the player races boats or balloons, and has a round, joining one if need be.
    static RaceChallengeAlert* create();

    bool createView() override;
    int getRemainSeconds() override;
    bool onTouchBegan(Touch& touch) override;
    void onKeyBackClicked() override;
    void setEnabled(bool enabled) override;
    void dismissAlert() override;

    void showRewardPreview(int ranking, const RewardList& rewards, Vec2 point, DirectionType direction);
    void hideRewardPreview();

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void showActionDone() override;

private:
    /// The track: the skin's two pictures, one above and one below a line 570 units over the middle, or lower where
    /// the ground would not reach the foot of a tall screen.
    void createBgNode();
    void createTitle();
    void createCornerButtons();
    /// The boxes stand high in the sky: one that would reach into a phone's cutout comes down out of it, and no
    /// further.
    void createBox();
    void createPlayer();
    void closeLanesAboveHomeBar();
    std::string getTitleString() const;
    std::string getInfoString() const;
    void playRibbon(RacePlayerNode* node);
    /// Null for a ranking whose box the round does not have.
    const RewardList* boxRewards(int ranking) const;

    void boxMenuItemAction(MenuItem* sender);
    void helpMenuItemAction();
    void onShowRewardPreview(int ranking, Vec2 worldPoint);
    void onDidClaimReward();

    ScopedSheet sheet_{"RaceChallenge/RaceChallenge"};
    ScopedPictures pictures_;
    const RaceSkin* skin_ = nullptr;
    Retained<RaceChallenge> race_;
    Retained<RaceRound> round_;
    std::vector<RacePlayerNode*> playerNodes_;
    std::map<int, MenuItemSpriteExt*> boxes_;
    Weak<TipNode> preview_;
};

}  // namespace plumvale
