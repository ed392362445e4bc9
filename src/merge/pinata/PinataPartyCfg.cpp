#include "merge/pinata/PinataPartyCfg.h"

#include "app/config/DataConfig.h"
#include "core/values/Counts.h"
#include "liveops/RewardBounds.h"
#include "liveops/common/ConfiguredRange.h"
#include "liveops/common/RewardLists.h"
#include "merge/config/ConfigRows.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Index[] = "1";
constexpr char kCoderKey_TargetCount[] = "2";
constexpr char kCoderKey_Rewards[] = "3";

/// The most that any configured pinata pays of each kind.
RewardCounts mostOfPinatas() {
    RewardCounts most;
    for (const auto& [index, cfg] : DataConfig::shareInstance()->getPinataPartyCfgs())
        addMostOfEach(most, cfg->getRewards());
    return most;
}

/// The smashes that the configured pinatas take.
ConfiguredRange smashesOfPinatas() {
    std::vector<int> smashes;
    for (const auto& [index, cfg] : DataConfig::shareInstance()->getPinataPartyCfgs())
        smashes.push_back(cfg->getTargetCount());
    return ConfiguredRange::of(smashes);
}

}  // namespace

PinataPartyCfg::PinataPartyCfg(const VTDictionary* cfg)
    : index_(intAt(cfg, "Step")),
      targetCount_(intAt(cfg, "Count")),
      rewards_(splitRewards(textAt(cfg, "Rewards"), "|")) {}

void PinataPartyCfg::code(Fields& fields) {
    // Stored with the party: a pinata that takes no smash would pay for nothing.
    fields.bounded(kCoderKey_Index, index_, 1, kMostCount);
    const ConfiguredRange smashes = fields.isReading() ? smashesOfPinatas() : ConfiguredRange{1, kMostCount};
    fields.bounded(kCoderKey_TargetCount, targetCount_, std::max(smashes.least, 1), smashes.most);
    configuredRewards(fields, kCoderKey_Rewards, rewards_, fields.isReading() ? mostOfPinatas() : RewardCounts{});
}

}  // namespace plumvale
