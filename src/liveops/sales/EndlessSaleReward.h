#pragma once

#include "liveops/sales/OfferStep.h"

namespace plumvale {

/// One cell of the endless sale: in the configuration, and in the save of a running sale.
class EndlessSaleReward : public Coded<VTCoding>, public OfferStep {
public:
    EndlessSaleReward() = default;
    EndlessSaleReward(int index, IAPProductID productID, RewardList rewards)
        : OfferStep(productID, std::move(rewards)), index_(index) {}
    static EndlessSaleReward* create(int index, IAPProductID productID, RewardList rewards) {
        return make<EndlessSaleReward>(index, productID, std::move(rewards));
    }
    static EndlessSaleReward* create(const VTDictionary* cfg);

    /// The index of the last cell of the longer configured chain.
    static int lastIndex();

    int getIndex() const { return index_; }
    bool isUnlocked() const { return unlocked_; }
    bool isLocked() const { return !unlocked_; }
    void didUnlocked() { unlocked_ = true; }

private:
    void code(Fields& fields) override;

    int index_ = 0;
    bool unlocked_ = false;
};

}  // namespace plumvale
