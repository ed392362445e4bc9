#include "liveops/sales/EndlessSaleReward.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Index[] = "1";
constexpr char kCoderKey_ProductID[] = "2";
constexpr char kCoderKey_Purchased[] = "3";
constexpr char kCoderKey_Claimed[] = "4";
constexpr char kCoderKey_Unlocked[] = "5";
constexpr char kCoderKey_Rewards[] = "6";

}  // namespace

EndlessSaleReward* EndlessSaleReward::create(const VTDictionary* cfg) {
    if (!cfg) return nullptr;
    return create(cfg->tryToGetIntValue("Index"), static_cast<IAPProductID>(cfg->tryToGetIntValue("ProductID")),
                  splitRewards(cfg->tryToGetText("Rewards"), "|"));
}

void EndlessSaleReward::code(Fields& fields) {
    fields.positive(kCoderKey_Index, index_);
    fields.positive(kCoderKey_ProductID, productID_);
    fields.flag(kCoderKey_Purchased, purchased_);
    fields.flag(kCoderKey_Claimed, claimed_);
    fields.flag(kCoderKey_Unlocked, unlocked_);
    fields.records(kCoderKey_Rewards, rewards_);
}

}  // namespace plumvale
