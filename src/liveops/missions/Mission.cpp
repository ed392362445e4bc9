#include "liveops/missions/Mission.h"

#include <algorithm>

#include "app/config/DataConfig.h"
#include "core/events/VTEventCenter.h"
#include "core/values/Counts.h"
#include "liveops/RewardBounds.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/missions/MissionData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_MissiionID[] = "1";
constexpr char kCoderKey_Target[] = "2";
constexpr char kCoderKey_Count[] = "3";
constexpr char kCoderKey_Medals[] = "4";
constexpr char kCoderKey_Reward[] = "5";
constexpr char kCoderKey_Claimed[] = "6";
constexpr char kCoderKey_IsLocked[] = "7";

/// The most that the mission of any day pays of each kind.
RewardCounts mostOfMissions() {
    RewardCounts most;
    for (const MissionCfg* cfg : configuredMissions()) addMostOfEach(most, {cfg->getReward()});
    return most;
}

/// The most medals that any mission pays; any number without a configured one.
int mostMedalsOfMissions() {
    const std::vector<const MissionCfg*> missions = configuredMissions();
    if (missions.empty()) return kMostCount;
    int most = 0;
    for (const MissionCfg* cfg : missions) most = std::max(most, cfg->getMedals());
    return most;
}

}  // namespace

std::vector<const MissionCfg*> configuredMissions() {
    std::vector<const MissionCfg*> missions;
    for (int day = 1; day <= MissionData::kMaxDay; ++day) {
        const MissionGroupCfg* group = DataConfig::shareInstance()->getMissionGroupCfg(day);
        if (!group) continue;
        for (const MissionCfg* cfg : group->getMissionCfgs()) missions.push_back(cfg);
    }
    return missions;
}

Mission::Mission(const MissionCfg& cfg)
    : missionID_(cfg.getMissionID()),
      target_(cfg.getTarget()),
      medals_(cfg.getMedals()),
      reward_(Reward::create(cfg.getReward())) {}

bool Mission::collect(int amount) {
    if (count_ >= target_) return false;
    assign(count_, std::min(heldCount(count_, amount), target_));
    if (!isCanClaim()) return false;
    VTEventCenter::post(kMissionDidCompleted, this);
    return true;
}

void Mission::code(Fields& fields) {
    using enum MissionID;
    fields.known(kCoderKey_MissiionID, missionID_,
                 oneOf({None, Login, LevelsWon, HardLevelsWon, SuperHardLevelsWon, Stars, MergeOrders, Merges}), None,
                 None);
    fields.count(kCoderKey_Target, target_, 0);
    // Progress stops at the target.
    fields.bounded(kCoderKey_Count, count_, 0, target_, 0);
    fields.bounded(kCoderKey_Medals, medals_, 0, fields.isReading() ? mostMedalsOfMissions() : kMostCount, 0);
    configuredReward(fields, kCoderKey_Reward, reward_, fields.isReading() ? mostOfMissions() : RewardCounts{});
    fields.flag(kCoderKey_Claimed, claimed_);
    fields.flag(kCoderKey_IsLocked, locked_, true);
    if (fields.isReading()) updateTempCount();
}

}  // namespace plumvale
