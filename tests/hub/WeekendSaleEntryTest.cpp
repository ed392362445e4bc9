/*
 * Checks when the weekend sale opens by itself and what a purchase leaves behind. The clock is
 * moved to an open sale before the hub is shown, and the hub runs the sale as its one popup check.
 * One test buys and then relaunches; the other opens the alert from the button and closes it
 * without buying.
 */
#include "app/user/PurchaseData.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "store/Purchase.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "store/sales/WeekendSaleAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class WeekendSaleEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeWeekendSaleEntry);
    }

    // The cast gives null for an empty slot and for an item of another type, so null means that
    // the slot holds no sale button.
    WeekendSaleItem* button() const {
        return dynamic_cast<WeekendSaleItem*>(hub_->getMenuItem(HubButtonSlot::WeekendSale));
    }
    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::WeekendSale}; });
    }
    static WeekendSaleData* sale() { return user()->getPurchaseData()->getWeekendSaleData(); }
    /// To the next Friday, when a sale opens.
    static void skipToTheWeekend() {
        while (WeekendSaleData::getSaleStartTime() < 0) skip(kSecondsPerDay);
    }
};

TEST_F(WeekendSaleEntryTest, AFirstWeekendSellsTheCheapestProductOnceAndItsButtonGoes) {
    reachLevel(10);
    skipToTheWeekend();
    // With no coins to begin with, the balance after the purchase must equal the product's coin
    // reward exactly.
    setCoins(0);
    showLevelMap();
    ASSERT_TRUE(dynamic_cast<WeekendSaleAlert_Single*>(waitForAlert()));
    EXPECT_EQ(sale()->getFirstProductID(), IAPProductID::WeekendSale1) << "a player who never paid";
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(player::find(util::Format("MainMenuLayer/WeekendSale/1_{0}.png", sale()->getWeekendSaleID())));

    buy(IAPProductID::WeekendSale1);
    EXPECT_EQ(lastPayScene(), TAPayScene::WeekendSale);
    ASSERT_TRUE(player::waitUntil([] { return player::find<PurchaseSuccessLayer>(); }, 5));
    EXPECT_FALSE(button()->isVisible());
    const int credited = user()->getCoinCount();
    EXPECT_EQ(credited, rewardCountOf(findProduct(IAPProductID::WeekendSale1), RewardType::Coins));
    player::wait(2);
    tap(gameText("Common.Claim"));
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));

    // The relaunch shows that the purchase was kept: no alert, no button in the slot rather than a
    // hidden one, and no second credit.
    relaunch();
    showLevelMap();
    EXPECT_TRUE(chainFinished());
    EXPECT_EQ(button(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), credited);
}

TEST_F(WeekendSaleEntryTest, BelowLevelTenOnlyTheButtonOpensIt) {
    // One level lower than in the test above, and the chain ends without the alert although the
    // sale is open.
    reachLevel(9);
    skipToTheWeekend();
    showLevelMap();
    EXPECT_TRUE(chainFinished());
    ASSERT_NE(button(), nullptr);
    shoot("hub-weekend-sale-button");
    player::tap(*button());
    EXPECT_TRUE(dynamic_cast<WeekendSaleAlert_Single*>(waitForAlert()));
    closeAlert();
    EXPECT_TRUE(button()->isVisible());
}

}  // namespace
}  // namespace plumvale
