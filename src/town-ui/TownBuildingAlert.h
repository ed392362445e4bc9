#pragma once

#include <functional>
#include <vector>

#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace vantor2d {
class VTScrollPageLayer;
}

namespace plumvale {

class LabelExt;
class MenuItemSpriteExt;
class Reward;
class RewardNode;
class SpriteExt;
class TownBuildingData;
class TownBuildingStepCfg;

/// One page of the upgrade dialog: the materials of a step against what the player holds, or a note.
class TownBuildingCell : public Node {
public:
    std::function<void()> helpCallback;

    /// Without a step, for the note of a finished building.
    static TownBuildingCell* create(TownBuildingStepCfg* step);
    bool initCell(TownBuildingStepCfg* step);

    void showMaterialCell();
    void showInfoCell(const std::string& text);
    void helpAction();

private:
    Retained<TownBuildingStepCfg> stepCfg_;
};

/// The bubble over a building through which the player pays for its steps: a page for each step of its level, the
/// materials and rewards of the step at hand, and the upgrade button. It stays open from step to step, and closes
/// when the level is done, when the town is ready to rise, on its close button, or on a tap beside it.
class TownBuildingAlert : public AlertBoard {
public:
    /// After each step that was paid; `major` when it finished the level.
    std::function<void(TownBuildingData*, bool major)> upgradeCallback;
    /// Once for each reward of the step that was paid.
    std::function<void(Reward*, Vec2 worldPoint)> rewardCallback;
    std::function<void()> helpCallback;

    /// Null for no building.
    static TownBuildingAlert* create(TownBuildingData* building) { return buildAlert<TownBuildingAlert>(building); }
    explicit TownBuildingAlert(TownBuildingData* building);
    ~TownBuildingAlert() override;

    bool createView() override;
    void setEnabled(bool enabled) override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    void upgradeAction();
    void helpAction();
    void onScrollPageLayerWillScrollToPage(VTScrollPageLayer* layer, int page);
    void onScrollPageLayerDidScrollToPage(VTScrollPageLayer* layer, int page);
    virtual TownBuildingData* getBuildingData() const { return building_; }
    virtual bool isMajorUpgrade() const { return majorUpgrade_; }
    int getCurrentPage() const { return currentPage_; }
    /// For a dialog that hangs below its building: the bubble's point turns up, over the top edge, and the face stays
    /// where it was.
    void pointUp();
    /// How far the point reaches past the face's edge, in points.
    static float pointHeight();

protected:
    Node* createBackgroundNode() override;
    int alertZorder() const override { return kTownBuildingAlertZ; }
    bool isShowCloseMenuItem() const override { return false; }

private:
    static constexpr int kTownBuildingAlertZ = 60000;

    void createSteps();
    void createPagePoints();
    void updatePagePoints(int page);
    void updateRewards();
    void updateUpgradeMenuItem();
    void showNotEnoughNotice();
    void moveToNextStep();
    bool isOutside(const Touch& touch) const;

    ScopedSheet sheet_{"TownLayer/Alert/TownBuildingAlert"};
    Retained<TownBuildingData> building_;
    bool majorUpgrade_ = false;
    std::vector<SpriteExt*> pagePoints_;
    int currentPage_ = 0;
    int totalSteps_ = 0;
    std::vector<TownBuildingCell*> stepCells_;
    Node* rewardsRow_ = nullptr;
    MenuItemSpriteExt* upgradeMenuItem_ = nullptr;
    LabelExt* upgradeTitle_ = nullptr;
    VTScrollPageLayer* pageLayer_ = nullptr;
    std::vector<Retained<RewardNode>> rewardNodes_;
    bool touchBeganOutside_ = false;
};

}  // namespace plumvale
