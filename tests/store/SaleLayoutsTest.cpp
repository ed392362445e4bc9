/*
 * Tests the card layouts that sales share, by way of small sales made for the purpose and dressed
 * in one plain skin. AnySale joins a layout to a pay scene, products and that skin, and GiftSale
 * and SamePriceSale add the rule for a card's status, worked out afresh from what has been bought
 * or claimed. The tests tap cards by number, claim what comes and read the statuses back.
 */
#include <set>

#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "store/sales/SaleLayouts.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using Status = SpecialSaleCell::Status;

constexpr TAPayScene kScene = TAPayScene::WeekendSale;
// Takes the bundle's place in the buy-all test, where a product that cannot be found must keep the
// whole sale from going through.
constexpr IAPProductID kUnknownProduct{9999};

// tapCard reads the button's height from here as well, so a button moved in this skin is still
// tapped in the right place.
SaleDialogSkin plainSkin() {
    const auto makeItem = [](int, RewardType type, int count) {
        Node* item = RewardNode::createWithType(type, count);
        item->setScale(0.5f);
        return item;
    };
    return {
        .frame = {.backgroundFile = "AlertBg/GameStartAlertBg_1.webp"},
        .texts = {{"SpecialOffer.title", kTitleStyle, {kMid, 1680}}},
        .timer = {{.spot = {kMid, 1500}}},
        .cards = {.spacing = 450, .y = 500},
        .card = {.picture = "Common/AlertBackground_2.png",
                 .button = {.width = 400, .y = -40},
                 .coins = {{.picture = "Common/icon_coins_1.png", .spot = {kMid, 700}}},
                 .goods = {{.makeItem = makeItem, .x = 100, .y = 140, .step = 130}},
                 .badge = {{.spot = {30, 900}}}},
        .buyAllY = 220,
    };
}

/// A sale of any layout that takes every product.
template <class Layout>
struct AnySale : Layout {
    explicit AnySale(const auto& products) : Layout(kScene, products, plainSkin()) {}

    bool isCanHandleProduct(IAPProductCfg*) override { return true; }
    // Cards are numbered from one and cells from zero, so card 3 is cell 2. The this-> is needed
    // because getCells comes from a base that depends on the template parameter.
    Status statusOf(int index) const { return this->getCells()[index - 1]->getStatus(); }
};

struct GiftSale : AnySale<SpecialSaleAlert_1X2> {
    GiftSale() : AnySale(IAPProductID::HolidayOnePlusTwo1) {}

    // Coins stand for the purchase, so a test must set them to zero before it opens this sale.
    // With none, card 1 is for sale and the gifts are locked; with some, card 1 is completed and a
    // gift is unlocked until its number is in taken.
    Status getCellStatus(int index) override {
        const bool isBought = DataManager::currentUser()->getCoinCount() > 0;
        if (index == 1) return isBought ? Status::Completed : Status::Buy;
        if (!isBought) return Status::FreeLocked;
        return taken.contains(index) ? Status::Completed : Status::FreeUnlocked;
    }
    void onDidClaimFreeReward(int index, const RewardList&) override { taken.insert(index); }

    // A multiset, so that a gift claimed twice shows as {2, 2} where a set would hide it.
    std::multiset<int> taken;
};

struct SamePriceSale : AnySale<SpecialSaleAlert_SamePrice> {
    static constexpr IAPProductID kFirst = IAPProductID::HolidaySamePrice1;
    SamePriceSale() : AnySale(std::vector{kFirst, kFirst + 1, kFirst + 2}) {}

    // After one purchase card 1 is completed, card 2 is for sale and card 3 is locked.
    Status getCellStatus(int index) override {
        return index <= bought.count ? Status::Completed : index == bought.count + 1 ? Status::Buy : Status::Locked;
    }

    EventCounter bought{kIAPCallbackEventPendingPurchaseCompleted};
};

class SaleLayoutsTest : public StoreTest {
protected:
    static void tapCard(const SpecialSaleAlert_Base* sale, int index) {
        const Node* card = sale->getCells()[index - 1];
        player::tap(card->toWorld({card->width() / 2, units(plainSkin().card.button.y)}));
        player::wait(1);
    }
};

TEST_F(SaleLayoutsTest, GiftsOpenWithThePurchase) {
    setCoins(0);
    GiftSale* sale = open(buildAlert<GiftSale>());
    tapCard(sale, 2);
    EXPECT_TRUE(player::find(gameText("SpecialOffer.Tip1")));

    tapCard(sale, 1);
    claimPurchase();
    tapCard(sale, 2);
    claimPurchase();
    // The gift is already claimed, so this third tap must bring up nothing and add nothing to
    // taken.
    tapCard(sale, 2);
    EXPECT_FALSE(sale->hasAlert());
    EXPECT_EQ(sale->taken, std::multiset{2});
    EXPECT_EQ(sale->statusOf(3), Status::FreeUnlocked);
    EXPECT_TRUE(sale->isClaimedReward());
}

TEST_F(SaleLayoutsTest, SamePriceCardsAreBoughtInTurn) {
    // The first card is bought through this waiting transaction and not by a tap. It counts as one
    // purchase, which leaves card 3 locked for the tap below.
    leavePending(SamePriceSale::kFirst, "paid");
    SamePriceSale* sale = open(buildAlert<SamePriceSale>());
    claimPurchase();
    tapCard(sale, 3);
    EXPECT_TRUE(player::find(gameText("SpecialOffer.Tip2")));

    tapCard(sale, 2);
    claimPurchase();
    EXPECT_EQ(sale->statusOf(2), Status::Completed);
    EXPECT_EQ(sale->statusOf(3), Status::Buy);
    // One card is still unsold, so the sale as a whole has not succeeded.
    EXPECT_FALSE(sale->isPurchaseSuccess());
}

TEST_F(SaleLayoutsTest, BuyAllSellsTheBundleOrNothing) {
    using Sale = AnySale<SpecialSaleAlert_BuyAll>;
    constexpr IAPProductID kFirst = IAPProductID::HolidayBuyAll1;

    open(buildAlert<Sale>(std::vector{kFirst, kFirst + 1, kFirst + 2, kUnknownProduct}));
    tap(gameText("SpecialOffer.BuyAll"));
    EXPECT_EQ(lastPayScene(), TAPayScene::None);

    showBareScreen();
    // The last of the four products is the bundle of the other three, and buying it alone
    // completes the sale and closes the dialog.
    const Retained<Sale> sale = open(buildAlert<Sale>(std::vector{kFirst, kFirst + 1, kFirst + 2, kFirst + 3}));
    shoot("sale-buy-all");
    buy(kFirst + 3);
    ASSERT_TRUE(sale->isPurchaseSuccess());
    EXPECT_EQ(sale->getPurchasedTransaction()->getProductID(), kFirst + 3);
    EXPECT_EQ(lastPayScene(), kScene);
    EXPECT_FALSE(screen_->hasAlert());
}

}  // namespace
}  // namespace plumvale
