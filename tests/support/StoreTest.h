#pragma once

#include <functional>

#include "platform/analytics/TAIds.h"
#include "platform/purchases/IAPIds.h"
#include "support/UiTest.h"

namespace plumvale {

class HolidaySaleData;
class PiggyBankData;
enum class HolidaySaleID;

/// A `UiTest` with the store running, for whatever sells.
class StoreTest : public UiTest {
protected:
    void SetUp() override;
    /// Runs after the launch, before the store reads its products from the configuration.
    virtual void arrangeConfiguration() {}

    /// How the host's store ends the next purchases: `R"("cancelled", "completed")"`.
    void scriptPurchases(const std::string& outcomes);
    /// Taps the product's price, and waits for the store's answer and the dialog that follows.
    static void buy(IAPProductID id);
    /// Once the purchase's rewards have come in and their button works, claims them and lets them go.
    static void claimPurchase();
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
    static HolidaySaleData* startHolidaySale(HolidaySaleID id);

    /// Runs `act` in a process of its own that dies at its first file step, then at its second and so on, until one
    /// run outruns the kill. Each starts from the data folder as it is now, on a relaunched game and a bare screen
    /// where `arrange` has run. After each kill the game is relaunched from what it left, and `check` looks at it.
    /// Gives the number of kills.
    int killAtEachFileStep(const std::function<void()>& arrange, const std::function<void()>& act,
                           const std::function<void()>& check);
};

}  // namespace plumvale
