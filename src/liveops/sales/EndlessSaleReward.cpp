/*
 * Builds the cells of the endless sale from the configuration and codes them for the save. When a
 * save is read, the configured chains supply the limits for a cell's index and rewards, so the
 * configuration has to be available by then.
 */
#include "liveops/sales/EndlessSaleReward.h"

#include "app/config/DataConfig.h"
#include "liveops/RewardBounds.h"
#include "liveops/common/SavedDomains.h"
#include "platform/purchases/IAPProductCfg.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Index[] = "1";
constexpr char kCoderKey_ProductID[] = "2";
constexpr char kCoderKey_Purchased[] = "3";
constexpr char kCoderKey_Claimed[] = "4";
constexpr char kCoderKey_Unlocked[] = "5";
constexpr char kCoderKey_Rewards[] = "6";

/// The most that any configured cell of either chain pays of each kind.
RewardCounts mostOfCells() {
    const DataConfig& config = *DataConfig::shareInstance();
    RewardCounts most;
    // A saved cell does not say which chain it came from, so the limits are drawn from both
    // together.
    for (const auto* chain : {&config.getEndlessSaleRewards_6X(), &config.getEndlessSaleRewards_3X()}) {
        for (const auto& [index, cell] : *chain) addMostOfEach(most, cell->getRewards());
    }
    return most;
}

}  // namespace

// Gives null without a dictionary. The reward text is split at each bar.
EndlessSaleReward* EndlessSaleReward::create(const VTDictionary* cfg) {
    if (!cfg) return nullptr;
    return create(cfg->tryToGetIntValue("Index"), static_cast<IAPProductID>(cfg->tryToGetIntValue("ProductID")),
                  splitRewards(cfg->tryToGetText("Rewards"), "|"));
}

int EndlessSaleReward::lastIndex() {
    const DataConfig& config = *DataConfig::shareInstance();
    int last = 0;
    for (const auto* chain : {&config.getEndlessSaleRewards_6X(), &config.getEndlessSaleRewards_3X()}) {
        // The last key of a chain is its highest index: chains that end at 30 and 24 give 30, and
        // two empty ones give 0.
        if (!chain->empty()) last = std::max(last, chain->rbegin()->first);
    }
    return last;
}

void EndlessSaleReward::code(Fields& fields) {
    boundedPositive(fields, kCoderKey_Index, index_, 0, lastIndex());
    fields.known(kCoderKey_ProductID, productID_, productOrNoneOf(IAPProductCfg::isEndlessSale), IAPProductID::None,
                 IAPProductID::None);
    fields.flag(kCoderKey_Purchased, purchased_);
    fields.flag(kCoderKey_Claimed, claimed_);
    fields.flag(kCoderKey_Unlocked, unlocked_);
    // The limits matter only to reading, so writing is spared the walk through both chains.
    configuredRewards(fields, kCoderKey_Rewards, rewards_, fields.isReading() ? mostOfCells() : RewardCounts{});
}

}  // namespace plumvale
