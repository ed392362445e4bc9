/*
 * Keeps one day's missions behind a lock of their own. Unlocking opens the group and then each
 * mission in it, and the claimable list is worked out afresh on each call from both locks and the
 * missions' state.
 */
#include "liveops/missions/MissionGroup.h"

#include <algorithm>

#include "liveops/common/SavedDomains.h"
#include "liveops/missions/MissionData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Day[] = "1";
constexpr char kCoderKey_Missions[] = "2";
constexpr char kCoderKey_IsLocked[] = "3";

}  // namespace

MissionGroup::MissionGroup(const MissionGroupCfg& cfg) : day_(cfg.getDay()) {
    for (const MissionCfg* mission : cfg.getMissionCfgs()) missions_.push_back(Mission::create(mission));
}

Mission* MissionGroup::getMissionByID(MissionID id) const {
    const auto mission = std::ranges::find(missions_, id, &Mission::getMissionID);
    return mission == missions_.end() ? nullptr : mission->get();
}

void MissionGroup::unlock() {
    assign(locked_, false);
    for (Mission* mission : missions_) mission->unlock();
}

std::vector<Mission*> MissionGroup::getClaimableMissions() const {
    std::vector<Mission*> claimable;
    for (Mission* mission : missions_) {
        // The group's lock counts besides the mission's own, so an open, complete mission stays
        // out of this list, and out of `getCanClaimCount`, while the group is locked.
        if (!locked_ && !mission->isLocked() && mission->isCanClaim()) claimable.push_back(mission);
    }
    return claimable;
}

void MissionGroup::code(Fields& fields) {
    boundedPositive(fields, kCoderKey_Day, day_, 1, MissionData::kMaxDay);
    fields.records(kCoderKey_Missions, missions_);
    fields.flag(kCoderKey_IsLocked, locked_, true);
}

}  // namespace plumvale
