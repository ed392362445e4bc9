#pragma once

#include "store/sales/HolidaySaleAlert.h"

namespace plumvale {

/// St. Patrick's sale: its title on a shining picture, and two pictures that rise at the window's lower corners while
/// the dialog comes in and sink again as it goes.
class SaintPatrickSaleAlert : public HolidaySaleAlert_BuyAll {
public:
    using HolidaySaleAlert_BuyAll::HolidaySaleAlert_BuyAll;

    bool createView() override;

protected:
    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;

private:
    /// Moves the side pictures to the window's bottom edge, or just below it.
    void moveSides(bool shown);

    Node* leftBgNode_ = nullptr;
    Node* rightBgNode_ = nullptr;
};

}  // namespace plumvale
