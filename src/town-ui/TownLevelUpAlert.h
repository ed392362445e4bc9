#pragma once

#include <vector>

#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class RewardNode;
class UISpineAnimation;

/// The town's new level, with what it pays and a single claim. The claim is what raises the level; nothing else closes
/// the dialog, not even the back key.
class TownLevelUpAlert : public AlertBoard {
public:
    static TownLevelUpAlert* create() { return buildAlert<TownLevelUpAlert>(); }
    TownLevelUpAlert();

    bool createView() override;
    void onKeyBackClicked() override {}
    void cliamAction();

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    SoundEffect showSoundEffect() const override { return SoundEffect::TownLevelUp; }
    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;

private:
    ScopedSheet mergeSheet_{"MergeLayer/MergeCommon/MergeCommon"};
    ScopedSheet sheet_{"TownLayer/Alert/TownLevelUpAlert"};
    UISpineAnimation* title_ = nullptr;
    Node* rewardTitle_ = nullptr;
    Node* rewards_ = nullptr;
    MenuItemSpriteExt* claimMenuItem_ = nullptr;
    std::vector<Retained<RewardNode>> rewardNodes_;
};

}  // namespace plumvale
