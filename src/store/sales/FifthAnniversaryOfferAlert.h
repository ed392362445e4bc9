#pragma once

#include "store/sales/HolidaySaleAlert.h"
#include "ui/pictures/ScopedPictures.h"

namespace plumvale {

/// The fifth anniversary's sale: a wide button with a tip over it buys all, and the player's avatar stands in the
/// anniversary's frame.
class FifthAnniversaryOfferAlert : public HolidaySaleAlert_BuyAll {
public:
    using HolidaySaleAlert_BuyAll::HolidaySaleAlert_BuyAll;

    bool createView() override;

protected:
    void createBuyAllMenuItem() override;

private:
    ScopedPictures profile_;
};

}  // namespace plumvale
