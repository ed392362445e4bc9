#include "merge/pinata/PinataPartyCfg.h"

#include "liveops/common/RewardLists.h"
#include "merge/config/ConfigRows.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Index[] = "1";
constexpr char kCoderKey_TargetCount[] = "2";
constexpr char kCoderKey_Rewards[] = "3";

}  // namespace

PinataPartyCfg::PinataPartyCfg(const VTDictionary* cfg)
    : index_(intAt(cfg, "Step")),
      targetCount_(intAt(cfg, "Count")),
      rewards_(splitRewards(textAt(cfg, "Rewards"), "|")) {}

void PinataPartyCfg::code(Fields& fields) {
    fields.always(kCoderKey_Index, index_);
    fields.always(kCoderKey_TargetCount, targetCount_);
    fields.records(kCoderKey_Rewards, rewards_);
}

}  // namespace plumvale
