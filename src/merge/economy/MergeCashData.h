#pragma once

#include "merge/economy/MergeCurrency.h"

namespace plumvale {

/// The cash that orders pay and buildings cost. Whoever changes it posts the event.
class MergeCashData : public MergeCurrency {
public:
    MergeCashData() : MergeCurrency(RewardType::MergeCash, 0) {}

    /// False, and nothing changes, when there is too little.
    bool use(int amount);
    /// A negative amount deducts, down to zero.
    void reward(int amount, bool alsoDisplay);
    void rewardTemp(int amount) override;

private:
    void code(Fields& fields) override;
};

}  // namespace plumvale
