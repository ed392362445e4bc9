/*
 * Counts one mission's progress and codes it for the save file. A mission takes its kind, target,
 * medals and reward from the configuration when it is made, and carries them itself from then on.
 * The same `code` method writes and reads; when reading, it holds these values against limits
 * gathered from the configured missions of all days.
 */
#include "liveops/missions/Mission.h"

#include <algorithm>

#include "app/config/DataConfig.h"
#include "core/events/VTEventCenter.h"
#include "core/values/Counts.h"
#include "liveops/RewardBounds.h"
#include "liveops/common/ConfiguredRange.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/missions/MissionData.h"

namespace plumvale {
namespace {

// These keys name the fields in existing saves, so a changed or swapped key would no longer find
// its value.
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

/// The medals that the missions pay, and the targets that those of the kind set.
ConfiguredRange medalsOfMissions() {
    std::vector<int> medals;
    for (const MissionCfg* cfg : configuredMissions()) medals.push_back(cfg->getMedals());
    return ConfiguredRange::of(medals);
}

ConfiguredRange targetsOfMissions(MissionID kind) {
    std::vector<int> targets;
    for (const MissionCfg* cfg : configuredMissions()) {
        // Targets of other kinds would widen the range: a login target says nothing about how many
        // merges a mission may ask.
        if (cfg->getMissionID() == kind) targets.push_back(cfg->getTarget());
    }
    return ConfiguredRange::of(targets);
}

}  // namespace

std::vector<const MissionCfg*> configuredMissions() {
    std::vector<const MissionCfg*> missions;
    for (int day = 1; day <= MissionData::kMaxDay; ++day) {
        const MissionGroupCfg* group = DataConfig::shareInstance()->getMissionGroupCfg(day);
        // A day without a group is passed over, and the days after it are still gathered.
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
    // This test makes the completion a single event: once the target is reached, later calls leave
    // here. A target of 0 counts as reached from the start, so it is never announced.
    if (count_ >= target_) return false;
    // With 4 of 5 done, an amount of 3 stores 5, not 7, and the mission completes.
    assign(count_, std::min(heldCount(count_, amount), target_));
    if (!isCanClaim()) return false;
    VTEventCenter::post(kMissionDidCompleted, this);
    return true;
}

void Mission::code(Fields& fields) {
    using enum MissionID;
    // The kind is coded first, because the range of targets below is looked up for the kind just
    // read. The target in turn comes before the count that it limits.
    fields.known(kCoderKey_MissiionID, missionID_,
                 oneOf({None, Login, LevelsWon, HardLevelsWon, SuperHardLevelsWon, Stars, MergeOrders, Merges}), None,
                 None);
    // What a mission pays and what it asks are those of a configured one.
    const ConfiguredRange targets = fields.isReading() ? targetsOfMissions(missionID_) : ConfiguredRange{};
    fields.bounded(kCoderKey_Target, target_, targets.least, targets.most, 0);
    // Progress stops at the target.
    fields.bounded(kCoderKey_Count, count_, 0, target_, 0);
    fields.bounded(kCoderKey_Medals, medals_, 0, fields.isReading() ? medalsOfMissions().most : kMostCount, 0);
    configuredReward(fields, kCoderKey_Reward, reward_, fields.isReading() ? mostOfMissions() : RewardCounts{});
    fields.flag(kCoderKey_Claimed, claimed_);
    fields.flag(kCoderKey_IsLocked, locked_, true);
    // The shown progress is not saved. After loading, all earlier progress counts as shown.
    if (fields.isReading()) updateTempCount();
}

}  // namespace plumvale
