#pragma once

#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "liveops/Reward.h"

// The town's configuration, which `DataConfig` holds. A record made from null has every value at zero.

namespace plumvale {

/// One level of the town.
class TownLevelCfg : public Object {
public:
    explicit TownLevelCfg(const VTDictionary* cfg);

    int getLevel() const { return level_; }
    /// What it takes to finish this level, and what finishing it pays.
    int getXP() const { return xp_; }
    const RewardList& getRewards() const { return rewards_; }

private:
    int level_;
    int xp_;
    RewardList rewards_;
};

/// Something that belongs to one level of one building.
class BuildingPart : public Object {
public:
    int getBuildingID() const { return buildingID_; }
    int getBuildingLevel() const { return buildingLevel_; }

protected:
    BuildingPart(int buildingID, int buildingLevel) : buildingID_(buildingID), buildingLevel_(buildingLevel) {}

private:
    int buildingID_;
    int buildingLevel_;
};

/// One step of the work on a building.
class TownBuildingStepCfg : public BuildingPart {
public:
    TownBuildingStepCfg(int buildingID, int buildingLevel, const VTDictionary* cfg);

    int getStep() const { return step_; }
    /// What it costs, by the merge chain that stands for the material: cash first, then whole tools. Holds no zeros.
    const std::map<ItemID, int>& getMaterials() const { return materials_; }
    const RewardList& getRewards() const { return rewards_; }
    /// The town XP among the rewards.
    int getXP() const;

private:
    int step_;
    std::map<ItemID, int> materials_;
    RewardList rewards_;
};

/// Where a building stands on the map at one of its levels, in design units.
class TownBuildingResCfg : public BuildingPart {
public:
    TownBuildingResCfg(int buildingID, int buildingLevel, const VTDictionary* cfg);

    Vec2 getPosition() const { return position_; }
    int getZOrder() const { return zOrder_; }
    /// 0 for none.
    int getBuildAnimationType() const { return buildAnimationType_; }

    // These count from the position.
    Vec2 getBuildPosition() const { return buildPosition_; }
    Vec2 getBuildAnimationPostion() const { return buildAnimationPosition_; }
    /// Where the clouds stand while it is locked.
    const std::vector<Vec2>& getLockedPoints() const { return lockedPoints_; }

    /// The outline that takes taps, from the lower left corner of the picture.
    const std::vector<Vec2>& getPolygonPoints() const { return polygonPoints_; }

private:
    Vec2 position_;
    int zOrder_;
    Vec2 buildPosition_;
    int buildAnimationType_ = 0;
    Vec2 buildAnimationPosition_;
    std::vector<Vec2> polygonPoints_;
    std::vector<Vec2> lockedPoints_;
};

/// One level of a building: the steps that lead to the next, numbered from 1, and its place on the map.
class TownBuildingLevelCfg : public BuildingPart {
public:
    TownBuildingLevelCfg(int buildingID, int buildingLevel, const VTArray* steps);

    TownBuildingStepCfg* getBuildingStepCfg(int step) const;
    int getTotalStep() const { return static_cast<int>(steps_.size()); }

    TownBuildingResCfg* getBuildingResCfg() const { return placement_; }
    void setBuildingResCfg(TownBuildingResCfg* placement) { placement_ = placement; }

    // In points, and all zero without a placement. The positions are on the map, the lists in the building.
    Vec2 getPosition() const;
    Vec2 getBuildPosition() const;
    Vec2 getBuildAnimationPosition() const;
    std::vector<Vec2> getLockedPoints() const;
    std::vector<Vec2> getPolygonPoints() const;
    int getZOrder() const { return placement_ ? placement_->getZOrder() : 0; }
    int getBuildAnimationType() const { return placement_ ? placement_->getBuildAnimationType() : 0; }

private:
    std::map<int, Retained<TownBuildingStepCfg>> steps_;
    Retained<TownBuildingResCfg> placement_;
};

/// One building.
class TownBuildingCfg : public Object {
public:
    TownBuildingCfg(int buildingID, const VTDictionary* cfg);

    int getBuildingID() const { return buildingID_; }
    /// A town level.
    int getUnlockLevel() const { return unlockLevel_; }
    int getMaxLevel() const { return maxLevel_; }
    TownBuildingLevelCfg* getBuildingLevelCfg(int level) const;

private:
    int buildingID_;
    int unlockLevel_;
    int maxLevel_;
    std::map<int, Retained<TownBuildingLevelCfg>> levels_;
};

/// A decoration of the map, in design units.
class TownExResCfg : public Object {
public:
    TownExResCfg(int exResID, const VTDictionary* cfg);

    int getExResID() const { return exResID_; }
    Vec2 getPosition() const { return position_; }
    int getZOrder() const { return zOrder_; }

private:
    int exResID_;
    Vec2 position_;
    int zOrder_;
};

}  // namespace plumvale
