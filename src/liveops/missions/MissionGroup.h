#pragma once

#include "liveops/missions/Mission.h"

namespace plumvale {

/// The missions of one day of the running event.
class MissionGroup : public Coded<CachedRecord> {
public:
    MissionGroup() = default;
    explicit MissionGroup(const MissionGroupCfg& cfg);
    static MissionGroup* create(const MissionGroupCfg* cfg) { return cfg ? make<MissionGroup>(*cfg) : nullptr; }

    int getDay() const { return day_; }
    const std::vector<Retained<Mission>>& getMissions() const { return missions_; }
    /// The first of that kind, or null.
    Mission* getMissionByID(MissionID id) const;

    bool isLocked() const { return locked_; }
    void unlock();

    /// The missions that are open, complete and not yet claimed.
    std::vector<Mission*> getClaimableMissions() const;
    int getCanClaimCount() const { return static_cast<int>(getClaimableMissions().size()); }

private:
    void code(Fields& fields) override;
    std::vector<TrackedRecord*> trackedParts() const override { return {missions_.begin(), missions_.end()}; }

    int day_ = 0;
    std::vector<Retained<Mission>> missions_;
    bool locked_ = true;
};

}  // namespace plumvale
