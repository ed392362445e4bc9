#include "liveops/missions/MissionCfg.h"

#include "app/config/DataConfig.h"
#include "liveops/RewardBounds.h"
#include "liveops/common/RewardLists.h"
#include "liveops/missions/MissionData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Index[] = "1";
constexpr char kCoderKey_Medals[] = "2";
constexpr char kCoderKey_Rewards[] = "3";

/// The most that any box of the week pays of each kind.
RewardCounts mostOfBoxes() {
    RewardCounts most;
    for (int box = 1; box <= MissionData::kBoxCount; ++box) {
        if (const MissionBoxCfg* cfg = DataConfig::shareInstance()->getMissionBoxCfg(box))
            addMostOfEach(most, cfg->getRewards());
    }
    return most;
}

}  // namespace

MissionCfg::MissionCfg(const VTDictionary& cfg)
    : missionID_(static_cast<MissionID>(cfg.tryToGetIntValue("MissionID"))),
      target_(cfg.tryToGetIntValue("Target")),
      medals_(cfg.tryToGetIntValue("Medal")),
      reward_(Reward::create(cfg.tryToGetText("Reward"))) {}

MissionGroupCfg::MissionGroupCfg(int day, const VTArray& rows) : day_(day) {
    for (const VTDictionary* row : rows.each<VTDictionary>()) missionCfgs_.push_back(MissionCfg::create(row));
}

MissionBoxCfg::MissionBoxCfg(const VTDictionary& cfg)
    : index_(cfg.tryToGetIntValue("Step")),
      medals_(cfg.tryToGetIntValue("Medals")),
      rewards_(splitRewards(cfg.tryToGetText("Rewards"), ";")) {}

void MissionBoxCfg::code(Fields& fields) {
    fields.bounded(kCoderKey_Index, index_, 1, MissionData::kBoxCount);
    fields.count(kCoderKey_Medals, medals_);
    configuredRewards(fields, kCoderKey_Rewards, rewards_, fields.isReading() ? mostOfBoxes() : RewardCounts{});
}

}  // namespace plumvale
