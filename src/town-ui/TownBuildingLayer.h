#pragma once

#include <functional>
#include <map>
#include <vector>

#include "hub/map/MapTouchLayer.h"
#include "liveops/Reward.h"
#include "town-ui/TownBuildingRes.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class AlertBoard;
class TownBuildingBuildItem;
class TownBuildingAlert;
class TownBuildingData;
class TownBuildingLockedNode;
class TownBuildingNode;

/// The town: a map of 20 tiles that drags, flings and pinches, with every building at its level, clouds over those
/// still locked, a build button over each that can still be upgraded, and its decorations. A tap opens the building's
/// upgrade dialog as a bubble on the map; the map plays the level changes and the unlocks. It saves nothing.
/// Level changes and unlocks are in TownBuildingChanges.cpp.
class TownBuildingLayer : public MapTouchLayer {
public:
    // Set by the hub; each may be left empty.
    std::function<void()> buildingAlertShownCallback;
    /// Not after a level change, whose animation brings the buttons back.
    std::function<void()> buildingAlertClosedCallback;
    std::function<void()> upgradeStartedCallback;
    /// 4.5 s later, once the build buttons are back.
    std::function<void()> upgradeFinishedCallback;
    /// Handed to each upgrade dialog, which flies the rewards of a step with it.
    std::function<void(Reward*, Vec2 worldPoint)> collectRewardCallback;
    /// Handed to each upgrade dialog, for its help button.
    std::function<void()> helpCallback;
    /// How high on screen an upgrade dialog may reach, in points: the hub's top bar stays over the map.
    float alertCeiling = 0;

    /// At `zoomScale`, which the map can pinch to half and to twice. Null when it cannot be laid out.
    static TownBuildingLayer* create(float zoomScale);
    bool initLayer(float zoomScale);

    TownBuildingNode* createBuildingNode(TownBuildingData* building);
    TownBuildingNode* getBuildingNode(int buildingID) const;
    TownBuildingBuildItem* getBuildingBuildItem(int buildingID) const;
    TownBuildingLockedNode* getLockedNode(int buildingID) const;

    void showBuildingBuildItems();
    void hiddenBuildingBuildItems();
    void updateBuildingBuildItems();

    /// Blows the clouds off the buildings that the town's level has opened. False when there were none.
    bool checkUnlockBuilding();
    /// Opens the building's upgrade dialog above it, and brings it into view.
    void showTownBuildingAlert(TownBuildingData* building);
    void buildingAction(MenuItem* sender);
    /// What the dialog reports after each step: `majorUpgrade` when the building has reached its next level.
    void didUpgradeBuilding(TownBuildingData* building, bool majorUpgrade);

protected:
    bool isItemHit(const MenuItem& item, const Touch& touch) const override;

private:
    void createBuildings();
    void createDecorations();
    void addBuilding(TownBuildingData* building);
    void replaceBuildingNode(TownBuildingData* building);
    void moveBuildItem(TownBuildingData* building);
    void playBuildAnimation(const TownBuildingData& building);
    /// A stretch of the map's height, or of the screen's once the map has scrolled, in points.
    struct Span {
        float bottom, top;
    };
    /// Stands the dialog over its building, or below it where the top bar would hide more of it; returns where the
    /// map then centres.
    Vec2 placeBubble(TownBuildingAlert* alert, TownBuildingData* building) const;
    /// The view nearest to `view` that shows that stretch of the map between the top bar and the screen's foot.
    Vec2 viewWithin(Span span, Vec2 view) const;
    /// Where that stretch stands on screen once the map has scrolled to `view` at the initial zoom.
    Span spanOnScreen(Span span, Vec2 view) const;
    /// Moves a dialog that the map cannot scroll fully into view sideways, once it has scrolled to `view`.
    void keepWithinWidth(AlertBoard* alert, Vec2 view) const;
    /// How high on screen a dialog may reach, and how low.
    float ceiling() const;
    static float floor();
    /// What a stretch so shown leaves between it and the ceiling or the floor, whichever is nearer; less than 0 where
    /// it reaches past one.
    float roomOnScreen(Span shown) const;
    /// Shrinks a dialog that would still reach past one of them, on a screen too short for it.
    void fitOnScreen(AlertBoard* alert, Vec2 view) const;

    /// The build buttons' pictures, the ground and the decorations on it.
    ScopedSheet sheet_{"TownLayer/TownLayer/TownLayer"};
    std::vector<ScopedSheet> groundSheets_;
    ScopedSheet propsSheet_{TownBuildingRes::kPropsSheet};
    float initialZoomScale_ = 1;
    std::map<int, Retained<TownBuildingNode>> buildingNodes_;
    std::map<int, Retained<TownBuildingLockedNode>> lockedNodes_;
    std::map<int, Retained<TownBuildingBuildItem>> buildItems_;
};

}  // namespace plumvale
