#pragma once

#include "liveops/Reward.h"
#include "liveops/common/RewardLists.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

/// One step in a chain of offers that are taken strictly in order. It is free, or sold as a store product.
class OfferStep {
public:
    /// `None` for a free step.
    IAPProductID getProductID() const { return productID_; }
    const RewardList& getRewards() const { return rewards_; }
    /// Whether it can be taken without paying any more.
    bool isFree() const { return purchased_ || productID_ == IAPProductID::None; }

    bool isPurchased() const { return purchased_; }
    bool isClaimed() const { return claimed_; }
    /// These do not mark the chain for saving: go through the record that holds it.
    void didPurchased() { purchased_ = true; }
    void didClaimed() { claimed_ = true; }

protected:
    OfferStep() = default;
    OfferStep(IAPProductID productID, RewardList rewards) : productID_(productID), rewards_(std::move(rewards)) {}

    IAPProductID productID_ = IAPProductID::None;
    bool purchased_ = false;
    bool claimed_ = false;
    RewardList rewards_;
};

/// The merged rewards of the steps from `first` up to one that is missing or would have to be paid for.
template <class Step>
RewardList rewardsWithoutPaying(const std::map<int, Retained<Step>>& chain, int first) {
    RewardList rewards;
    for (int id = first; chain.contains(id) && chain.at(id)->isFree(); ++id)
        appendRewards(rewards, chain.at(id)->getRewards());
    return mergeRewards(rewards);
}

}  // namespace plumvale
