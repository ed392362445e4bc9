/*
 * Tests the weekend sale dialog with a single card: its designs, its absence before a sale has
 * started, its clock at zero and its label for a reward of time. The sale lives in the user's
 * purchase data, so startDesign has to run before WeekendSaleAlert::create, which otherwise gives
 * null. Purchases are judged by the coins, the pay scene and the alert, which is retained to be
 * asked after it has closed.
 */
#include "app/DeviceTime.h"
#include "app/user/PurchaseData.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "store/Purchase.h"
#include "store/sales/WeekendSaleAlert.h"
#include "support/StoreTest.h"
#include "ui/Kit.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {
namespace {

class WeekendSalesTest : public StoreTest {
protected:
    // Starts a sale of two days from the device's present time. It returns the user's own data, so
    // a later call with another design changes the same sale.
    static WeekendSaleData* startDesign(int design) {
        WeekendSaleData* sale = user()->getPurchaseData()->getWeekendSaleData();
        sale->activeSale(WeekendSaleType::Single, design, deviceNow(), deviceNow() + 2 * kSecondsPerDay);
        return sale;
    }
};

TEST_F(WeekendSalesTest, EachDesignSellsTheWeekendsProductAndCloses) {
    for (int design = 1; design <= WeekendSaleData::kDesignCount; ++design) {
        const WeekendSaleData* sale = startDesign(design);
        shootAtEveryShape(util::Format("weekend-sale-{0}", design), [this] { open(WeekendSaleAlert::create()); });
        showBareScreen();
        const IAPProductID product = sale->getFirstProductID();
        ASSERT_TRUE(IAPProductCfg::isWeekendSale(product));
        // From zero, the balance after the purchase must equal the coins that the product
        // promises.
        setCoins(0);
        Retained<WeekendSaleAlert_Single> alert = open(WeekendSaleAlert::create());
        ASSERT_EQ(alert->getCells().size(), 1u);
        buy(product);
        EXPECT_EQ(lastPayScene(), TAPayScene::WeekendSale);
        EXPECT_TRUE(alert->isPurchaseSuccess()) << design;
        EXPECT_FALSE(screen_->hasAlert()) << design;
        EXPECT_EQ(user()->getCoinCount(), rewardCountOf(findProduct(product), RewardType::Coins)) << design;
    }
}

TEST_F(WeekendSalesTest, BeforeTheFirstWeekendThereIsNoDialog) {
    EXPECT_EQ(WeekendSaleAlert::create(), nullptr);
}

TEST_F(WeekendSalesTest, AtZeroTheClockRestsAndTheDialogSellsOn) {
    WeekendSaleData* sale = startDesign(2);
    Retained<WeekendSaleAlert_Single> alert = open(WeekendSaleAlert::create());
    // One second past the end, measured from what remains at this moment. The dialog is already
    // open, so its clock runs out in front of the player and the purchase must still go through.
    skip(sale->getRemainSeconds() + 1);
    player::wait(2);
    EXPECT_TRUE(player::find(gameText("Common.Finished")));
    buy(sale->getFirstProductID());
    EXPECT_TRUE(alert->isPurchaseSuccess());
}

TEST_F(WeekendSalesTest, TheCardReadsHalfAnHourOfLivesInMinutes) {
    // Holds the sheet for the whole test, as the card is shown here without the dialog around it.
    const ScopedSheet sheet{"Alert/WeekendSale/WeekendSaleAlert"};
    // This bundle brings thirty minutes.
    IAPProduct* product = findProduct(IAPProductID::HolidayOnePlusTwo1);
    // Pins the bundle's content first, so a change to the product fails here and not in the checks
    // of the number and its unit.
    ASSERT_EQ(rewardCountOf(product, RewardType::UnlimitedLives), 30);
    show(WeekendSaleCell_1::create(product));
    EXPECT_TRUE(player::find("30"));
    EXPECT_TRUE(player::find("WeekendSaleAlert/RewardNumber/minute-En.png"));
}

}  // namespace
}  // namespace plumvale
