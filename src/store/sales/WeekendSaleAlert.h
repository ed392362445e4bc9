#pragma once

#include "liveops/sales/WeekendSaleData.h"
#include "store/sales/BundleSaleAlert.h"

namespace plumvale {

/// The weekend's one product, bound to the weekend record.
class WeekendSaleAlert_Single : public BundleSaleAlert<SpecialSaleAlert_Single> {
public:
    /// Skin `design`, from 1: WeekendSaleAlert_1 to WeekendSaleAlert_6.
    WeekendSaleAlert_Single(int design, IAPProductID productID);

protected:
    SpecialSaleCell* createCell(int index, IAPProduct* product) override;
};

/// The dialog of the weekend sale in the record, in the design that the record drew.
class WeekendSaleAlert {
public:
    /// Null before the first weekend sale. It does not ask whether the sale still runs.
    static WeekendSaleAlert_Single* create();
};

/// The weekend's card: coins on the left, the time of unlimited lives on the right and the boosters between, three to a
/// row.
class WeekendSaleCell_1 : public SpecialSaleCell {
public:
    static WeekendSaleCell_1* create(IAPProduct* product);

protected:
    void createRewards() override;

private:
    void createLives(int minutes);
    void createBoosters();
};

}  // namespace plumvale
