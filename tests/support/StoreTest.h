#pragma once

#include "platform/analytics/TAIds.h"
#include "platform/purchases/IAPIds.h"
#include "support/UiTest.h"

namespace plumvale {

class PiggyBankData;

/// A `UiTest` with the store running, for whatever sells.
class StoreTest : public UiTest {
protected:
    void SetUp() override;

    /// How the host's store ends the next purchases: `R"("cancelled", "completed")"`.
    void scriptPurchases(const std::string& outcomes);
    /// Taps the product's price, and waits for the store's answer and the dialog that follows.
    static void buy(IAPProductID id);
    /// A purchase that was paid for while nothing could show it.
    static void leavePending(IAPProductID id, const std::string& transactionID);
    /// Of the last purchase that was started; `None` before the first.
    static TAPayScene lastPayScene();
    static void setCoins(int coins);

    /// Starts a piggy bank with so many coins, or as many as it holds.
    static PiggyBankData* fillPiggyBank(int coins = 1'000'000);
    static void startSpecialOffer();
    /// The coupon of 50 percent.
    static void startCoupon();
};

}  // namespace plumvale
