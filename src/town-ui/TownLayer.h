#pragma once

#include "hub/MainLayerBoard.h"

namespace plumvale {

class MatchMapMenuItem;
class MergeCollectionMenuItem;
class TownBuildingLayer;
class TownLevelUpAlert;

/// The town's hub, and the main screen of a player who plays the merge game first: the town map under the hub's
/// panels, the way back to the level map, and its own steps before the shared ones in the chain of pop-ups: the
/// building that the player was sent to, the stars just won, and the town's level-ups, one at a time. The flights of
/// stars and XP are in TownFlights.cpp.
class TownLayer : public MainLayerBoard {
public:
    static Scene* scene(LayerType from, bool showBuildingAlert);
    static TownLayer* create(LayerType from, bool showBuildingAlert) {
        return make<TownLayer>(from, showBuildingAlert);
    }
    TownLayer(LayerType from, bool showBuildingAlert);
    ~TownLayer() override;

    void load() override;
    bool createView() override;
    void onKeyBackClicked() override;

    /// The town is the main hub itself.
    void replaceMainMenuScene() { disableLayer(); }

    // The town's own steps of the chain; each says whether it opened something.
    bool checkUpgradeBuilding();
    bool checkNewStarLevel();
    bool checkTownLevelUp();
    /// One at a time: nothing while one is open.
    void showTownLevelUpAlert();
    void checkUnlockBuilding();

    /// What the upgrade dialog hands over for each reward of a step.
    void onCollectUpgradeReward(Reward* reward, Vec2 worldPoint);
    void collectXPAction(Vec2 point, Reward* reward);
    void createCollectXPAnimation(Vec2 point, int index, Reward* reward);

    void mapAction();
    void mergeMenuItemAction();
    void mergeItemCollectionAction();

    TownBuildingLayer* getBuildingLayer() const { return buildingLayer_; }
    bool isUpgrading() const { return isUpgrading_; }

protected:
    void onEnterTransitionFinished() override;
    void createTopUIItems() override;
    void createBottomUIItems() override;
    std::span<const PopupCheck> popupOrder() const override;
    /// The town has room for every feature's button, as the level map has.
    std::span<const HubButtonSlot> buttonSlots() const override { return kTownButtonSlot; }
    bool runPopupCheck(PopupCheck check) override;

private:
    void createBuildingLayer();
    /// Whether the town is ready to rise and nothing stands in the way of its dialog.
    bool isLevelUpDue() const;
    /// The seconds that its flight takes.
    float flyStarToChest(int count, int index);
    void townLevelUpAlertClosed();

    MatchMapMenuItem* mapMenuItem_ = nullptr;
    MergeCollectionMenuItem* collectionMenuItem_ = nullptr;
    TownBuildingLayer* buildingLayer_ = nullptr;
    Weak<TownLevelUpAlert> levelUpAlert_;
    bool isUpgrading_ = false;
    bool showBuildingAlertOnEnter_;
};

}  // namespace plumvale
