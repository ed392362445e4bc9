/*
 * Runs the displayed count beside the real one while rewards fly: it starts as a copy, grows with
 * each landing, and gives way when none is left in flight.
 */
#include "merge/economy/MergeCurrency.h"

namespace plumvale {

void MergeCurrency::changeToDisplayTemp() {
    // Copying again during a flight would make the counter jump ahead of rewards still on their
    // way.
    if (isDisplayTemp_) return;
    isDisplayTemp_ = true;
    copyRealToTemp();
}

void MergeCurrency::addDisplayRewardTemp(Reward* reward) {
    if (reward) displayRewardsTemp_.push_back(reward);
}

void MergeCurrency::finishDisplayRewardTemp(Reward* reward) {
    if (!reward) return;
    if (isDisplayTemp_ && reward->getType() == type_) rewardTemp(reward->getCount());
    const auto flying = std::ranges::find(displayRewardsTemp_, reward, &Retained<Reward>::get);
    if (flying != displayRewardsTemp_.end()) displayRewardsTemp_.erase(flying);
    if (displayRewardsTemp_.empty()) isDisplayTemp_ = false;
}

void MergeCurrency::changeToDisplayReal() {
    isDisplayTemp_ = false;
    displayRewardsTemp_.clear();
}

}  // namespace plumvale
