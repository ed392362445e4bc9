/*
 * Tests the merge game's energy, cash, energy sales and store over simulated time. Restarts reload
 * the saved state, skips pass time within a run, and Clock::shiftWall moves only the device's
 * clock, which lets the tests tell real elapsed time from a changed clock. Energy refills only
 * once the server's time has been fetched, so tests about refilling call fetchServerTime first.
 */
#include "app/user/PurchaseData.h"
#include "core/archive/VTDecodeReport.h"
#include "core/events/EventNames.h"
#include "core/time/VTDateOnline.h"
#include "engine/system/Clock.h"
#include "merge/MergeTest.h"
#include "platform/purchases/IAPTransaction.h"

namespace plumvale {
namespace {

class MergeEconomy : public MergeTest {
protected:
    static MergeEnergyData* energy() { return merge()->getEnergyData(); }
    static MergeEnergySaleData* sale() { return merge()->getEnergySaleData(); }
    static MergeStoreData* store() { return merge()->getStoreData(); }

    // Applies the refill that is due before reading, as time that has passed shows in the number
    // only after updateEnergy.
    static int energyNow() {
        energy()->updateEnergy();
        return energy()->getNumReal();
    }

    static IAPTransaction* purchaseOf(int product) {
        return IAPTransaction::create(std::string("order"), static_cast<IAPProductID>(product));
    }
};

TEST_F(MergeEconomy, EnergyRefillsOnlyByTheServersTime) {
    // A spend beyond the 100 held is refused whole: the 50 taken next still leave 50.
    EXPECT_FALSE(energy()->use(101));
    ASSERT_TRUE(energy()->use(50));
    EXPECT_TRUE(VTDateOnline::isUpdating()) << "a spend asks for the time";
    restart(kSecondsPerHour);
    EXPECT_EQ(energyNow(), 50);

    fetchServerTime();
    EXPECT_EQ(energyNow(), 50) << "the time before it was known does not count";
    restart(250);
    Clock::shiftWall(kSecondsPerDay);
    // One energy comes back every 120 seconds: 250 seconds give 2 and leave 10 over, so the next
    // is due in 110. The day added to the device's clock counts for nothing.
    EXPECT_EQ(energyNow(), 52);
    EXPECT_NEAR(energy()->getDisplayNextEnergyTime(), 110, 0.01);

    const EventCounter updates(kCustomEvent_UpdateMergeEnergy);
    skip(kSecondsPerDay);
    // The first call fills up to the maximum of 100 and sends the event; the second finds nothing
    // to change and must stay silent.
    EXPECT_EQ(energyNow(), 100);
    EXPECT_EQ(energyNow(), 100);
    EXPECT_EQ(updates.count, 1);
}

TEST_F(MergeEconomy, RewardedEnergyMayPassTheMaximumAndBanksNoTime) {
    fetchServerTime();
    energy()->use(10);
    energy()->reward(30, false);
    restart(kSecondsPerDay);
    // 100 - 10 + 30 = 120, which a whole day neither raises nor cuts. After 25 are spent the
    // interval starts afresh, so one second before its end there are still 95; a banked day would
    // have refilled at once.
    EXPECT_EQ(energyNow(), 120);
    energy()->use(25);
    skip(kEnergyChargeCD - 1);
    EXPECT_EQ(energyNow(), 95);
}

TEST_F(MergeEconomy, ACounterCatchesUpAsEachRewardLands) {
    energy()->use(60);
    Reward* first = Reward::create(RewardType::MergeEnergy, 10);
    Reward* second = Reward::create(RewardType::MergeEnergy, 5);
    user()->addRewards({first, second}, true);
    EXPECT_EQ(energyNow(), 55);
    // The real number is already 40 + 10 + 5 = 55, but the shown one holds each reward back until
    // it has landed. The second lands first, giving 45.
    EXPECT_EQ(energy()->getDispalyNum(), 40) << "also without the server's time";
    energy()->finishDisplayRewardTemp(second);
    EXPECT_EQ(energy()->getDispalyNum(), 45);
    // Shows the real number at once. The first reward, landing later, must not be added a second
    // time.
    energy()->changeToDisplayReal();
    energy()->finishDisplayRewardTemp(first);
    EXPECT_EQ(energy()->getDispalyNum(), 55);

    MergeCashData* cash = merge()->getCashData();
    Reward* pay = Reward::create(RewardType::MergeCash, 30);
    user()->addReward(pay, true);
    EXPECT_FALSE(cash->use(31));
    EXPECT_TRUE(cash->use(20));
    // 10 are left of the 30, but all 30 are still held back, which would give -20; the shown
    // number stops at 0 and rises to 10 when the reward lands.
    EXPECT_EQ(cash->getDispalyNum(), 0);
    cash->finishDisplayRewardTemp(pay);
    EXPECT_EQ(cash->getDispalyNum(), 10);
}

// A box on the shelf is sold once at its own price, an item of the orders at the configuration's, a few of it.
TEST_F(MergeEconomy, AnOfferOnTheShelfAtAnotherPriceOrStockIsDamage) {
    constexpr int kEnergyBox = item_id::kEnergyBox;
    // Key "5" holds the price and "3" the stock. A missing price is filled in from the
    // configuration without a report, while a differing one is replaced by 2500 and reported.
    const struct {
        const char* json;
        int price;
        int stock;
        bool isDamaged;
    } cases[] = {
        {R"({"1": 203, "2": 1, "3": 1, "5": 2500})", 2500, 1, false},
        {R"({"1": 203, "2": 1, "3": 1, "5": 1})", 2500, 1, true},
        {R"({"1": 203, "2": 1, "3": 1})", 2500, 1, false},
        // Above any offer's stock it reads as the least, which every offer had: the most would sell what none had.
        {R"({"1": 203, "2": 1, "3": 2000000000, "5": 2500})", 2500, 1, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        // Offer and report are new for each row, so that damage from one cannot show up in the
        // next.
        const Retained<MergeStoreItem> offer = MergeStoreItem::create();
        const Retained<VTDecodeReport> report = VTDecodeReport::create();
        offer->initWithCoder(VTCoder::getDecodeObject(dictionary(row.json), report));
        ASSERT_EQ(offer->getItemID(), kEnergyBox);
        EXPECT_EQ(offer->getStoreCoins(), row.price);
        EXPECT_EQ(offer->getCapacity(), row.stock);
        EXPECT_EQ(report->damage().empty(), !row.isDamaged) << report->damage();
    }
}

TEST_F(MergeEconomy, TheBoostIsKeptAndIntroducesItselfOnce) {
    merge()->getEnergyBoostData()->setEnergyBoost(EnergyBoost::Quadruple);
    restart();
    MergeEnergyBoostData* boost = merge()->getEnergyBoostData();
    EXPECT_EQ(boost->getEnergyConsume(), 4);
    EXPECT_TRUE(boost->canAutoPop());
    boost->didAutoPop();
    // Once the introduction has been shown its key is left out of the saved data, and after the
    // restart below it still counts as shown.
    EXPECT_FALSE(encoded(boost)->containsKey("2"));
    restart();
    EXPECT_FALSE(merge()->getEnergyBoostData()->canAutoPop());
}

TEST_F(MergeEconomy, EnergySalesTakeTurnsAndWaitForTheirFreeCopies) {
    constexpr int kPause = 12 * kSecondsPerHour;
    ASSERT_TRUE(sale()->checkActive());
    sale()->onCompletedPurchase(purchaseOf(82));
    // Buying product 82 marks 84 as bought too and ends the sale before its hour is over.
    EXPECT_TRUE(sale()->isProductPurchased(IAPProductID{84}));
    EXPECT_FALSE(sale()->isActive());
    restart(kPause);
    EXPECT_FALSE(sale()->checkActive()) << "the pause counts from the end of the hour";

    // The pause of 12 hours runs from the end of the sale's hour, 13 hours after its start. The
    // restart covered 12 of them, and this covers the rest and one second more.
    skip(kSecondsPerHour + 1);
    ASSERT_TRUE(sale()->checkActive());
    EXPECT_EQ(sale()->getFirstProductID(), IAPProductID{1001});
    Clock::shiftWall(-kSecondsPerDay);
    // Setting the device's clock back a day must not stretch the sale beyond its hour.
    EXPECT_EQ(sale()->getRemainSeconds(), kSecondsPerHour);

    user()->getPurchaseData()->onCompletedPurchase(purchaseOf(1002));  // It costs 4.99.
    restart(kSecondsPerDay);
    ASSERT_TRUE(sale()->checkActive());
    ASSERT_EQ(sale()->getFirstProductID(), IAPProductID{1013});
    sale()->onCompletedPurchase(purchaseOf(1013));
    restart(kSecondsPerDay);
    // The purchase leaves two free copies to claim, and the unclaimed reward counts both together.
    // Claiming one halves it, and the sale stays active, even a day later, until the other is
    // claimed too.
    const int twoCopies = sale()->getUnclaimedRewards().at(0)->getCount();
    sale()->claimFreeReward_2();
    EXPECT_EQ(sale()->getUnclaimedRewards().at(0)->getCount() * 2, twoCopies);
    EXPECT_TRUE(sale()->isActive());
    sale()->claimFreeReward_1();
    ASSERT_TRUE(sale()->checkActive());
    EXPECT_EQ(sale()->getEnergySaleType(), EnergySaleType::BuyAll);
}

TEST_F(MergeEconomy, TheShelfLastsSixHoursAndRemembersWhatWasBought) {
    reachTownLevel(6);
    store()->refreshItems(false);
    EXPECT_EQ(store()->getStoreItem(2), nullptr) << "without orders there are only the boxes";
    store()->didReminder();
    DataManager::saveUserData();
    store()->getStoreItem(item_id::kEnergyBox, 1)->didPurchase();

    restart(60);
    // Within the interval a call with false keeps the shelf, so the box that was bought stays
    // gone.
    store()->refreshItems(false);
    EXPECT_FALSE(store()->isStoreItem(item_id::kEnergyBox, 1));
    EXPECT_FALSE(store()->checkReminder());
    // With true the shelf is filled anew and the box is back, but the countdown goes on: the 60
    // seconds already passed stay deducted.
    store()->refreshItems(true);
    EXPECT_EQ(store()->getStoreItem(item_id::kEnergyBox, 1)->getStoreCoins(), 2500);
    EXPECT_EQ(store()->getRefreshSeconds(), kStoreRefreshInterval - 60);

    store()->didReminder();
    skip(kStoreRefreshInterval);
    // The reminder is due again with the next regular refill, which also starts a full interval.
    EXPECT_TRUE(store()->checkReminder());
    store()->refreshItems(false);
    EXPECT_EQ(store()->getRefreshSeconds(), kStoreRefreshInterval);
}

TEST_F(MergeEconomy, TheShelfFavoursWhatTheBoardLacks) {
    // At level 1 no lower level can be drawn. A chain without configuration costs 1000, fruit costs 101.
    MergeOrderData* order = MergeOrderData::create(1, OrderDifficulty::Easy);
    for (const ItemID id : {kFruit, 71, 72, 73, 74}) {
        MergeOrderItem* wanted = MergeOrderItem::create(id, 1);
        // Marks every item but the fruit as already found on the board, so the fruit is the one
        // that the shelf has to favour.
        wanted->setChecked(id != kFruit);
        order->addOrderItems(wanted);
    }
    orders()->addRandomOrder(order);
    store()->refreshItems(false);
    EXPECT_EQ(store()->getStoreItem(2)->getRemainCount(), 1);
    // One argument asks for a place on the shelf, two for an item and its level. The fruit takes
    // the last filled place, with a stock of 4 against 1 at place 2.
    EXPECT_EQ(store()->getStoreItem(5), store()->getStoreItem(kFruit, 1));
    EXPECT_EQ(store()->getStoreItem(5)->getRemainCount(), 4);
    EXPECT_EQ(store()->getStoreItem(6), nullptr);
}

}  // namespace
}  // namespace plumvale
