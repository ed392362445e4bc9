#pragma once

#include "merge/economy/MergeEnergySaleData.h"
#include "store/sales/BundleSaleAlert.h"

namespace plumvale {

// The merge game's energy sales, an hour each, whose kinds take turns: three packs that sell alone or all together,
// and one pack that brings one or two free copies of itself. Each dialog keeps the record that it was made with.

class EnergySaleAlert_BuyAll : public BundleSaleAlert<SpecialSaleAlert_BuyAll> {
public:
    EnergySaleAlert_BuyAll(MergeEnergySaleData* sale, SaleDialogSkin skin);
};

class EnergySaleAlert_1X1 : public BundleGiftSaleAlert<SpecialSaleAlert_1X1> {
public:
    EnergySaleAlert_1X1(MergeEnergySaleData* sale, SaleDialogSkin skin);
};

class EnergySaleAlert_1X2 : public BundleGiftSaleAlert<SpecialSaleAlert_1X2> {
public:
    EnergySaleAlert_1X2(MergeEnergySaleData* sale, SaleDialogSkin skin);
};

class EnergySaleAlert {
public:
    /// The dialog of the energy sale that was opened last, whether or not it still runs: the openers ask the record
    /// first. Null before the first sale.
    static SpecialSaleAlert_Base* create();
};

}  // namespace plumvale
