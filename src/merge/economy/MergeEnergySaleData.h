#pragma once

#include "liveops/sales/BundleSale.h"

namespace plumvale {

class IAPTransaction;

enum class EnergySaleType { None = 0, BuyAll = 1, OnePlusOne = 2, OnePlusTwo = 3 };

/// An hour's offer of energy, made when the player runs out. The three kinds take turns.
class MergeEnergySaleData : public BundleSale {
public:
    MergeEnergySaleData();
    static MergeEnergySaleData* create() { return loadRecord<MergeEnergySaleData>(); }

    static constexpr int getSaleDuration() { return kSecondsPerHour; }
    EnergySaleType getEnergySaleType() const { return type_; }

    /// Starts the next sale if one is due, and says whether it did.
    bool checkActive();
    void activeSale(EnergySaleType type);
    /// Ignores what is no energy-sale product.
    void onCompletedPurchase(const IAPTransaction* transaction);

private:
    void code(Fields& fields) override;
    bool hasSale() const override { return type_ != EnergySaleType::None; }
    SaleDeal getDeal() const override;

    EnergySaleType type_ = EnergySaleType::None;
};

}  // namespace plumvale
