#pragma once

#include "app/save/FileRecord.h"
#include "liveops/missions/MissionCfg.h"

namespace plumvale {

/// One mission of the running event, with the player's progress. It keeps its saved form between saves: the event's
/// file is saved at every merge, which changes few of its missions.
class Mission : public Coded<CachedRecord> {
public:
    Mission() = default;
    explicit Mission(const MissionCfg& cfg);
    static Mission* create() { return make<Mission>(); }
    static Mission* create(const MissionCfg* cfg) { return cfg ? make<Mission>(*cfg) : nullptr; }

    MissionID getMissionID() const { return missionID_; }
    int getTarget() const { return target_; }
    int getCount() const { return count_; }
    int getMedals() const { return medals_; }
    Reward* getReward() const { return reward_; }

    /// Adds progress, locked or not. True, and `kMissionDidCompleted` is posted, the one time that it reaches the
    /// target.
    bool collect(int amount);
    /// The progress that the player has been shown.
    int getTempCount() const { return tempCount_; }
    void updateTempCount() { tempCount_ = count_; }

    bool isLocked() const { return locked_; }
    void unlock() { assign(locked_, false); }

    bool isClaimed() const { return claimed_; }
    bool isCanClaim() const { return count_ >= target_ && !claimed_; }
    void claimReward() { assign(claimed_, true); }

private:
    void code(Fields& fields) override;

    MissionID missionID_ = MissionID::None;
    int target_ = 0;
    int count_ = 0;
    int tempCount_ = 0;
    int medals_ = 0;
    Retained<Reward> reward_;
    bool claimed_ = false;
    bool locked_ = true;
};

/// The missions of every day of the week, as configured.
std::vector<const MissionCfg*> configuredMissions();

}  // namespace plumvale
