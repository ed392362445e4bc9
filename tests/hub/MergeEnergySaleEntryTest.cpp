/*
 * Follows a merge energy sale through the hub: its dialog in the popup chain, its button, its
 * purchases and the copies left over when its time is up. The tests start a sale in the saved
 * data, build the map with showMap and then act as the player. The sale has to be active before
 * the map is built, because the button is looked up on the hub made at that moment.
 */
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "store/Purchase.h"
#include "store/sales/EnergySaleAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

class MergeEnergySaleEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeMergeEnergySaleEntry);
    }

    static MergeEnergySaleData* sale() { return DataManager::currentMergeData()->getEnergySaleData(); }
    MainMenuItem* button() const { return hub_->getMenuItem(HubButtonSlot::MergeEnergySale); }
    // Comes to the map as from a level. The chain runs just two checks, the running sale and then
    // the finished one, so no other popup can take the dialog's place.
    void showMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) {
            hub.order = {PopupCheck::MergeEnergySale, PopupCheck::MergeEnergySaleFinished};
        });
    }
    // Needs a button on the hub. Gives null if the alert that opens is not a sale dialog, so
    // callers can test the result.
    SpecialSaleAlert_Base* openFromButton() {
        player::tap(button()->toWorld(button()->center()));
        return dynamic_cast<SpecialSaleAlert_Base*>(waitForAlert());
    }
};

TEST_F(MergeEnergySaleEntryTest, TheChainOpensTheSaleOnceAndTheButtonCountsToZeroAndStays) {
    showMap();
    EXPECT_EQ(button(), nullptr);

    sale()->activeSale(EnergySaleType::BuyAll);
    showMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_NE(dynamic_cast<SpecialSaleAlert_BuyAll*>(waitForAlert()), nullptr);
    closeAlert();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 3));

    // One second past the end, then time for the button's clock to notice.
    skip(sale()->getRemainSeconds() + 1);
    player::wait(2);
    EXPECT_TRUE(button()->isVisible());
    EXPECT_NE(openFromButton(), nullptr) << "an hour that is up still sells while its dialog is open";
}

TEST_F(MergeEnergySaleEntryTest, ASaleOfAKindThatThisVersionCannotShowLetsTheChainGoOn) {
    std::vector<std::string> shown;
    addEntry({.hasButton = false, .check = PopupCheck::Rate, .shown = &shown, .name = "next"});
    // As a later version may save it: a running hour of a fourth kind, for which there is no dialog.
    constexpr auto kLaterKind = static_cast<EnergySaleType>(4);
    sale()->activeSale(kLaterKind);
    // Makes sure that the chain does reach for this sale; otherwise it would go on for the wrong
    // reason and the test would prove nothing.
    ASSERT_TRUE(sale()->canAutoShow());
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::MergeEnergySale, PopupCheck::Rate}; });
    EXPECT_TRUE(player::waitUntil([&] { return !shown.empty(); }, 3)) << "the chain waits for a dialog that never came";
    EXPECT_EQ(button(), nullptr);
}

TEST_F(MergeEnergySaleEntryTest, ThePacksBoughtFromTheButtonCloseTheSale) {
    sale()->activeSale(EnergySaleType::BuyAll);
    const IAPProductID first = sale()->getFirstProductID();
    // Counts the automatic showing as done, so the chain leaves the dialog to the button.
    sale()->didAutoShow();
    showMap();
    // Held here because the hub drops the alert after the purchase, and its state is still read
    // below.
    const Retained<SpecialSaleAlert_Base> alert = openFromButton();
    ASSERT_NE(alert, nullptr);
    buy(first);
    EXPECT_TRUE(alert->isPurchaseSuccess());
    EXPECT_NE(hub_->getAlert(), alert.get()) << "the goods show on the hub";
}

TEST_F(MergeEnergySaleEntryTest, AGiftSaleFromTheButtonGivesItsCopiesAndStaysOpen) {
    sale()->activeSale(EnergySaleType::OnePlusTwo);
    const IAPProductID pack = sale()->getFirstProductID();
    sale()->didAutoShow();
    setCoins(0);
    showMap();
    SpecialSaleAlert_Base* alert = openFromButton();
    buy(pack);
    claimPurchase();
    // Cards count from 1 and cells from 0: card 1 is the pack just bought, cards 2 and 3 are its
    // free copies.
    for (int card : {2, 3}) {
        const SpecialSaleCell* cell = alert->getCells()[card - 1];
        player::tap(cell->toWorld({cell->width() / 2, units(110)}));
        claimPurchase();
    }
    EXPECT_EQ(hub_->getAlert(), alert);
    // The pack itself and two copies, each with the same coins, starting from zero.
    EXPECT_EQ(user()->getCoinCount(), 3 * rewardCountOf(findProduct(pack), RewardType::Coins));
}

TEST_F(MergeEnergySaleEntryTest, CopiesLeftWhenTheHourIsUpPayOnceOnTheMapAndTheButtonGoes) {
    sale()->activeSale(EnergySaleType::OnePlusOne);
    const IAPProductID pack = sale()->getFirstProductID();
    sale()->didAutoShow();
    showMap();
    openFromButton();
    buy(pack);
    claimPurchase();
    closeAlert();
    // Clears what the pack paid, so the coins counted below come from the unclaimed copy alone.
    setCoins(0);
    skip(sale()->getRemainSeconds() + 1);

    showMap();
    auto* layer = dynamic_cast<ClaimRewardsLayer*>(waitForAlert());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSubtitle(), gameText("Common.UnclaimedRewards"));
    const int copy = rewardCountOf(findProduct(pack), RewardType::Coins);
    // The copy is credited by the time the layer shows. Claiming and relaunching must then add
    // nothing, which the same count after the relaunch confirms.
    EXPECT_EQ(user()->getCoinCount(), copy);
    tap(gameText("Common.Claim"));
    player::wait(2);
    EXPECT_FALSE(button()->isVisible());

    relaunch();
    EXPECT_EQ(user()->getCoinCount(), copy);
    EXPECT_FALSE(sale()->hasUnclaimedRewards());
}

TEST_F(MergeEnergySaleEntryTest, ButtonsLook) {
    for (const auto& [type, name] : {std::pair{EnergySaleType::BuyAll, "hub-energy-sale-1"},
                                     {EnergySaleType::OnePlusOne, "hub-energy-sale-2"},
                                     {EnergySaleType::OnePlusTwo, "hub-energy-sale-3"}}) {
        shootAtEveryShape(name, [&, type = type] {
            sale()->activeSale(type);
            // Keeps the dialog from covering the button in the picture.
            sale()->didAutoShow();
            showMap();
        });
    }
}

}  // namespace
}  // namespace plumvale
