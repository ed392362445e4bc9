#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "store/Purchase.h"
#include "store/sales/HolidayRewardItem.h"
#include "store/sales/HolidaySaleAlert.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {
namespace {

using Status = SpecialSaleCell::Status;

class HolidaySalesTest : public StoreTest {
protected:
    static HolidaySaleData* startSale(HolidaySaleID id) {
        HolidaySaleData* sale = currentHolidaySale();
        sale->activeHolidaySale(id);
        return sale;
    }
    static void tapCard(const SpecialSaleAlert_Base* sale, int index) {
        const SpecialSaleCell* card = sale->getCells()[index - 1];
        player::tap(card->toWorld({card->width() / 2, units(100)}));
        player::wait(1);
    }
    static void claim() {
        player::wait(2);
        tap(gameText("Common.Claim"));
        player::wait(2);
    }
    static std::vector<Status> statuses(const SpecialSaleAlert_Base* sale) {
        std::vector<Status> found;
        for (const SpecialSaleCell* card : sale->getCells()) found.push_back(card->getStatus());
        return found;
    }
};

TEST_F(HolidaySalesTest, EachGiftPaysTheProductOnceMoreAfterThePurchase) {
    HolidaySaleData* record = startSale(HolidaySaleID::Christmas2);
    const IAPProductID product = record->getFirstProductID();
    const int coins = rewardCountOf(findProduct(product), RewardType::Coins);
    ASSERT_GT(coins, 0);
    setCoins(0);

    auto* sale = dynamic_cast<SpecialSaleAlert_Base*>(open(HolidaySaleAlert::create()));
    ASSERT_TRUE(sale);
    shoot("holiday-one-plus-two");
    EXPECT_EQ(statuses(sale), (std::vector{Status::Buy, Status::FreeLocked, Status::FreeLocked}));
    tapCard(sale, 3);
    EXPECT_TRUE(player::find(gameText("SpecialOffer.Tip1")));

    buy(product);
    claim();
    EXPECT_EQ(lastPayScene(), TAPayScene{216});
    EXPECT_EQ(statuses(sale), (std::vector{Status::Completed, Status::FreeUnlocked, Status::FreeUnlocked}));

    tapCard(sale, 3);
    claim();
    EXPECT_EQ(statuses(sale), (std::vector{Status::Completed, Status::FreeUnlocked, Status::Completed}));
    tapCard(sale, 3);
    EXPECT_FALSE(sale->hasAlert());
    tapCard(sale, 2);
    claim();
    EXPECT_EQ(user()->getCoinCount(), 3 * coins);
    EXPECT_FALSE(record->hasUnclaimedRewards());
    EXPECT_TRUE(sale->isClaimedReward());
    EXPECT_FALSE(sale->isPurchaseSuccess());
}

TEST_F(HolidaySalesTest, ALineReadsLivesInHoursOrInMinutesAndOtherGoodsByTheirCount) {
    struct Case {
        RewardType type;
        int count;
        const char* digits;
        const char* sign;
    };
    const ScopedSheet sheet{"Alert/HolidaySale/HolidaySaleAlert"};
    for (const auto& [type, count, digits, sign] : {
             Case{RewardType::UnlimitedLives, 120, "2", "HolidaySaleAlert/Hour_4/hour-En.png"},
             Case{RewardType::UnlimitedLives, 30, "30", "HolidaySaleAlert/Hour_4/minute-En.png"},
             Case{RewardType::Booster5, 5, "x5", nullptr},
         }) {
        showBareScreen();
        show(HolidayRewardItem::createWithLabelType(type, count, 4));
        EXPECT_TRUE(player::find(digits)) << count;
        if (sign) {
            EXPECT_TRUE(player::find(sign)) << count;
        }
    }
}

}  // namespace
}  // namespace plumvale
