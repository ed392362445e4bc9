#pragma once

#include "liveops/sales/OfferStep.h"

namespace plumvale {

/// One step of the endless treasure.
class EndlessTreasureReward : public Object, public OfferStep {
public:
    EndlessTreasureReward(int id, IAPProductID productID, RewardList rewards)
        : OfferStep(productID, std::move(rewards)), id_(id) {}

    int getID() const { return id_; }

private:
    int id_;
};

}  // namespace plumvale
