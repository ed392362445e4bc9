#include "liveops/missions/MissionCfg.h"

#include "liveops/common/RewardLists.h"
#include "liveops/missions/MissionData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Index[] = "1";
constexpr char kCoderKey_Medals[] = "2";
constexpr char kCoderKey_Rewards[] = "3";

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
    fields.records(kCoderKey_Rewards, rewards_);
}

}  // namespace plumvale
