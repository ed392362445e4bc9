#pragma once

#include "app/save/FileRecord.h"
#include "liveops/FeatureIds.h"
#include "liveops/Reward.h"

namespace plumvale {

/// One mission of a day, as configured.
class MissionCfg : public Object {
public:
    explicit MissionCfg(const VTDictionary& cfg);
    static MissionCfg* create(const VTDictionary* cfg) { return cfg ? make<MissionCfg>(*cfg) : nullptr; }

    MissionID getMissionID() const { return missionID_; }
    int getTarget() const { return target_; }
    int getMedals() const { return medals_; }
    /// Null for a mission that pays only medals.
    Reward* getReward() const { return reward_; }

private:
    MissionID missionID_;
    int target_;
    int medals_;
    Retained<Reward> reward_;
};

/// The missions of one day.
class MissionGroupCfg : public Object {
public:
    MissionGroupCfg(int day, const VTArray& rows);
    static MissionGroupCfg* create(int day, const VTArray* rows) {
        return rows ? make<MissionGroupCfg>(day, *rows) : nullptr;
    }

    int getDay() const { return day_; }
    const std::vector<Retained<MissionCfg>>& getMissionCfgs() const { return missionCfgs_; }

private:
    int day_;
    std::vector<Retained<MissionCfg>> missionCfgs_;
};

/// A box that opens at a total of medals. It can be saved, because an event keeps the boxes that it opened with. It
/// never changes once made or read, so it keeps its saved form for the event's file, which is saved at every merge.
class MissionBoxCfg : public Coded<CachedRecord> {
public:
    MissionBoxCfg() = default;
    explicit MissionBoxCfg(const VTDictionary& cfg);
    static MissionBoxCfg* create() { return make<MissionBoxCfg>(); }
    static MissionBoxCfg* create(const VTDictionary* cfg) { return cfg ? make<MissionBoxCfg>(*cfg) : nullptr; }

    int getIndex() const { return index_; }
    int getMedals() const { return medals_; }
    const RewardList& getRewards() const { return rewards_; }

private:
    void code(Fields& fields) override;

    int index_ = 0;
    int medals_ = 0;
    RewardList rewards_;
};

}  // namespace plumvale
