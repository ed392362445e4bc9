/*
 * Builds missions, day groups and medal boxes from configuration, and codes a box for the event's
 * save file. A box read from a save is held against the boxes configured at that moment, so
 * reading one relies on `DataConfig`.
 */
#include "liveops/missions/MissionCfg.h"

#include "app/config/DataConfig.h"
#include "liveops/RewardBounds.h"
#include "liveops/common/ConfiguredRange.h"
#include "liveops/common/RewardLists.h"
#include "liveops/missions/MissionData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Index[] = "1";
constexpr char kCoderKey_Medals[] = "2";
constexpr char kCoderKey_Rewards[] = "3";

std::vector<const MissionBoxCfg*> configuredBoxes() {
    std::vector<const MissionBoxCfg*> boxes;
    for (int box = 1; box <= MissionData::kBoxCount; ++box) {
        if (const MissionBoxCfg* cfg = DataConfig::shareInstance()->getMissionBoxCfg(box)) boxes.push_back(cfg);
    }
    return boxes;
}

/// The most that any box of the week pays of each kind.
RewardCounts mostOfBoxes() {
    RewardCounts most;
    for (const MissionBoxCfg* cfg : configuredBoxes()) addMostOfEach(most, cfg->getRewards());
    return most;
}

/// The medals that the boxes ask.
ConfiguredRange medalsOfBoxes() {
    std::vector<int> medals;
    for (const MissionBoxCfg* cfg : configuredBoxes()) medals.push_back(cfg->getMedals());
    return ConfiguredRange::of(medals);
}

}  // namespace

MissionCfg::MissionCfg(const VTDictionary& cfg)
    : missionID_(static_cast<MissionID>(cfg.tryToGetIntValue("MissionID"))),
      target_(cfg.tryToGetIntValue("Target")),
      medals_(cfg.tryToGetIntValue("Medal")),
      reward_(Reward::create(cfg.tryToGetText("Reward"))) {}

// Missions keep the order of their rows, and rows that share a kind each give a mission of their
// own.
MissionGroupCfg::MissionGroupCfg(int day, const VTArray& rows) : day_(day) {
    for (const VTDictionary* row : rows.each<VTDictionary>()) missionCfgs_.push_back(MissionCfg::create(row));
}

// A box is numbered by "Step" and asks for "Medals", while a mission pays the singular "Medal".
// Its rewards are separated by semicolons.
MissionBoxCfg::MissionBoxCfg(const VTDictionary& cfg)
    : index_(cfg.tryToGetIntValue("Step")),
      medals_(cfg.tryToGetIntValue("Medals")),
      rewards_(splitRewards(cfg.tryToGetText("Rewards"), ";")) {}

void MissionBoxCfg::code(Fields& fields) {
    fields.bounded(kCoderKey_Index, index_, 1, MissionData::kBoxCount);
    // Only reading needs the limits, so writing does not walk the configured boxes. If the boxes
    // ask 20, 50 and 90 medals, a saved value from 20 to 90 is within the range, even one that no
    // box asks.
    const ConfiguredRange medals = fields.isReading() ? medalsOfBoxes() : ConfiguredRange{};
    fields.bounded(kCoderKey_Medals, medals_, medals.least, medals.most);
    configuredRewards(fields, kCoderKey_Rewards, rewards_, fields.isReading() ? mostOfBoxes() : RewardCounts{});
}

}  // namespace plumvale
