#pragma once

#include <cstdint>

#include "app/save/FileRecord.h"
#include "liveops/Reward.h"
#include "liveops/common/Fields.h"

namespace plumvale {

class TownBuildingCfg;
class TownBuildingLevelCfg;
class TownBuildingStepCfg;

/// How far one building has come. A building that the configuration lacks counts as finished.
class TownBuildingData : public Coded<TrackedRecord> {
public:
    TownBuildingData() = default;
    TownBuildingData(int buildingID, int level, int step) : buildingID_(buildingID), level_(level), step_(step) {}
    static TownBuildingData* create() { return make<TownBuildingData>(); }
    static TownBuildingData* create(int buildingID, int level, int step) {
        return make<TownBuildingData>(buildingID, level, step);
    }

    /// Whether the configuration knows the building.
    static bool isConfigured(int buildingID);
    int getBuildingID() const { return buildingID_; }
    int getBuildingLevel() const { return level_; }
    /// The step that is to be paid next.
    int getBuildingStep() const { return step_; }

    TownBuildingCfg* getBuildingCfg() const;
    TownBuildingLevelCfg* getBuildingLevelCfg() const;
    TownBuildingStepCfg* getBuildingStepCfg() const { return getBuildingStepCfg(step_); }
    TownBuildingStepCfg* getBuildingStepCfg(int step) const;
    int getTotalBuildingStep() const;
    int getMaxLevel() const;
    int getUnlockLevel() const;

    bool isLocked() const;
    bool isMaxLevel() const { return level_ >= getMaxLevel(); }
    bool canUpgrade() const;
    /// In percent: the cash makes up 99 of it when the step also needs tools.
    int getUpgradeProgress() const;

    // Ask for these two before the upgrade.
    /// Whether this step finishes the level.
    bool isMajorUpgrade() const { return !getBuildingStepCfg(step_ + 1); }
    /// The very objects that the upgrade credits, for the caller to fly in. Copy the list: the upgrade empties it.
    const RewardList& getUpgradeRewards();

    /// Pays for the step, credits its rewards and moves on. It does not save.
    bool upgradeBuilding();

    /// The town XP that the work done on it so far has paid.
    std::int64_t getPaidXP() const;
    /// Takes it back to the furthest that work paying at most this much XP reaches from the start. False, with nothing
    /// changed, where it stands within that already.
    bool holdToPaidXP(std::int64_t xp);

private:
    void code(Fields& fields) override;
    /// Null while the building is locked or finished.
    const TownBuildingStepCfg* getOpenStep() const;
    struct Progress {
        int level = 1;
        int step = 1;
        std::int64_t paidXP = 0;
    };
    /// How far work from the start goes towards where it stands, paying at most this much XP.
    Progress progressWithin(std::int64_t xp) const;

    int buildingID_ = 0;
    int level_ = 0;
    int step_ = 0;
    RewardList upgradeRewards_;
};

}  // namespace plumvale
