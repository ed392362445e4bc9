#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"
#include "town-ui/TownBuildingRes.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class SpriteExt;
class TownBuildingData;

/// One building at its current level. Only what lies inside its outline takes a touch, so that the transparent
/// corners of its picture leave the building behind it to be tapped.
class TownBuildingNode : public MenuItem {
public:
    /// Null for no building.
    static TownBuildingNode* create(TownBuildingData* building, MenuCallback callback);
    bool initWithCallback(TownBuildingData* building, MenuCallback callback);

    /// Shows the picture of its present level; it takes taps unless it is locked.
    void updateBuilding();
    /// In world space: inside its picture and, when its level has one, inside its outline.
    bool isTouchInside(Vec2 worldPoint) const;
    virtual TownBuildingData* getBuildingData() const { return building_; }

private:
    Retained<TownBuildingData> building_;
    std::vector<Vec2> outline_;
    SpriteExt* picture_ = nullptr;
    ScopedSheet sheet_{""};
};

/// The clouds over a building that the town's level has not opened yet. It takes no touch.
class TownBuildingLockedNode : public MenuItem {
public:
    /// Null for no building.
    static TownBuildingLockedNode* create(TownBuildingData* building);
    bool init(TownBuildingData* building);

    /// After `delay`, the clouds swell and blow away.
    void unlockAction(float delay);
    virtual TownBuildingData* getBuildingData() const { return building_; }

private:
    Retained<TownBuildingData> building_;
    ScopedSheet sheet_{TownBuildingRes::kPropsSheet};
};

/// Even-odd: whether the point lies inside the polygon. An edge that runs at the point's height never counts.
bool isInsidePolygon(const std::vector<Vec2>& polygon, Vec2 point);

/// How the town tells what a touch lands on, in world space: a building inside its outline, anything else inside its
/// rectangle.
bool isTownItemHit(const MenuItem& item, Vec2 worldPoint);

}  // namespace plumvale
