/*
 * Checks which rows the coin store lists for a given stock, then buys and watches videos in the
 * open store to see that the player is paid what the screen showed, and once. The store's and the
 * adverts' answers are scripted through the Java side, so a test decides whether a purchase
 * completes, fails, is cancelled or stays pending. The usual path is to start a coupon or an
 * offer, open the store, buy, claim, relaunch and read the balance from the saved user. A full
 * disk is simulated for the whole process, so a test that fills it has to empty it before it ends.
 */
#include <limits>

#include "app/records/AppPurchase.h"
#include "app/user/AdData.h"
#include "core/events/VTEventCenter.h"
#include "engine/scene/Stage.h"
#include "engine/system/FileFaults.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "level/boosters/Booster.h"
#include "platform/purchases/PurchaseGuard.h"
#include "settings/NetworkErrorAlert.h"
#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/coins/ClaimRewardVideoAlert.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/coins/CouponMarks.h"
#include "store/coins/ProductCells.h"
#include "store/offers/LuckyCoupon.h"
#include "store/offers/SpecialOffer.h"
#include "store/offers/SpecialOfferAlert.h"
#include "store/results/PurchaseAlert.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using enum CoinStoreCellType;
using Rows = std::vector<CoinStoreCellType>;

TEST(CoinStoreRows, FollowTheStock) {
    // The golden ticket is among the featured products but has no row in this store, so it is
    // passed over and the rest keep their order.
    EXPECT_EQ(featuredRows({.featured = {IAPProductID::Bundle3, IAPProductID::GoldenTicket, IAPProductID::Coins3}}),
              (Rows{Header, Bundle3, Coins3, MoreOffers, Footer}));

    // No products are featured here, so the short list falls back on the first two bundles and the
    // first two packs of coins.
    const CoinStoreStock everything{true, true, true, LuckyCouponType::Plus50, IAPProductID::SpecialOffer1};
    EXPECT_EQ(featuredRows(everything), (Rows{Header, RemoveAds, LuckyCoupon, FreeCoins, SpecialOffer, PiggyBank,
                                              Bundle1, Bundle2, Coins1, Coins2, MoreOffers, Footer}));
    // The full list is not the short one with more rows added: the free coins move from above the
    // special offer to below the bundles, and the row for more offers goes.
    EXPECT_EQ(expandedRows(everything),
              (Rows{Header, RemoveAds, LuckyCoupon, SpecialOffer, PiggyBank, Bundle1, Bundle2, Bundle3, Bundle4,
                    Bundle5, Bundle6, FreeCoins, Coins1, Coins2, Coins3, Coins4, Coins5, Coins6, Footer}));
}

class CoinStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // From nothing, so that a balance can be compared with what was paid in and no earlier
        // amount has to be subtracted.
        setCoins(0);
    }

    // The scene given here is the one that lastPayScene() reports once a purchase has been
    // started.
    CoinStoreAlert* openStore() { return open(CoinStoreAlert::create(TAPayScene::HubCoins)); }

    // The finger keeps 100 to the left of the centre and moves by the given share of the window's
    // height. With 0.5 and a height of 1680 it goes from 200 on one side of the centre to 640 on
    // the other, 840 in all.
    static void scrollDown(float screens) {
        player::drag(View::center() - Vec2(100, 200), View::center() + Vec2(-100, View::size().height * screens - 200),
                     0.4, 0.3);
        player::wait(1);
    }
    static void scrollToEnd() {
        // Eight drags of half a screen make four screens. A list longer than that would need more,
        // or the taps on its last rows would find nothing.
        for (int i = 0; i < 8; ++i) scrollDown(0.5f);
    }

    static VideoAdData* freeCoins() { return user()->getAdData()->getVideoAdData(VideoAdType::FreeCoins); }
    // Leaves the dialog open with its reward unclaimed, so that each test can go on in its own
    // way: claim, double or press back.
    void watchFreeCoinsVideo() {
        reachLevel(30);
        openStore();
        player::wait(3);
        tap(gameText("Common.Free"));
        ASSERT_TRUE(player::waitUntil([] { return player::find<ClaimRewardVideoAlert>(); }));
        player::wait(4);
    }
};

TEST_F(CoinStoreTest, ACouponRaisesThePackAtTheSamePrice) {
    startCoupon();
    openStore();
    scrollToEnd();
    // The coupon adds half: the pack of 1 000 shows 1 500, with the plain amount kept beside it in
    // the label of the discount.
    ASSERT_TRUE(player::find("1 500"));
    EXPECT_TRUE(dynamic_cast<CoinsDiscountLabel*>(player::find("1 000")->getParent()));

    tap("$1.99");
    player::wait(2);
    EXPECT_EQ(lastPayScene(), TAPayScene::HubCoins);
    EXPECT_FALSE(player::find<CoinStoreAlert>());
    ASSERT_TRUE(player::find<PurchaseSuccessLayer>());
    EXPECT_EQ(player::find<RewardNode>()->getCount(), 1500);
    shoot("purchase-success");
    tap(gameText("Common.Claim"));

    relaunch();
    EXPECT_EQ(user()->getCoinCount(), 1500);
    // The purchase has used the coupon up, and that is saved together with the coins.
    EXPECT_FALSE(luckyCoupon()->isActive());
}

TEST_F(CoinStoreTest, ACouponThatEndsWhileTheStoreIsOpenSaysSoAndAPurchaseAfterItPaysThePlainPack) {
    startCoupon();
    openStore();
    player::wait(2);
    // Stops 30 s before the end, and the 40 s of waiting then carry the open store past it.
    // Skipping the whole time would not show the countdown reaching its end.
    skip(luckyCoupon()->getRemainSeconds() - 30);
    player::wait(40);
    ASSERT_EQ(luckyCoupon()->getRemainSeconds(), 0);
    EXPECT_TRUE(player::find(gameText("Common.Finished")));
    EXPECT_FALSE(player::find("00:00"));

    scrollToEnd();
    EXPECT_FALSE(player::find<CoinsDiscountLabel>()) << "the rows show what a purchase now pays";
    tap("$1.99");
    player::wait(2);
    ASSERT_TRUE(player::find<PurchaseSuccessLayer>());
    // The plain 1 000, not the 1 500 that the row offered while the coupon ran.
    EXPECT_EQ(player::find<RewardNode>()->getCount(), 1000);
    tap(gameText("Common.Claim"));
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), 1000);
}

TEST_F(CoinStoreTest, APurseThatPlayHasFilledTakesAPaymentInFullAndKeepsIt) {
    // Play fills each purse as far as it goes.
    constexpr int kMostThereIs = std::numeric_limits<int>::max();
    user()->addCoins(kMostThereIs, TACoinBonus::LevelBonus, false);
    // The bundle's boosters are the three of the board.
    const BoosterType boosters[] = {BoosterType::Hammer, BoosterType::Sledgehammer, BoosterType::Swap};
    for (BoosterType type : boosters) user()->addBooster(type, kMostThereIs, false);
    // Read back, because play stops filling at a limit of its own. What the bundle pays must come
    // on top of that limit in full.
    const int coinsBefore = user()->getCoinCount();
    const int boostersBefore = user()->getBoosterWithType(BoosterType::Hammer)->getCount();
    openStore();
    buy(IAPProductID::Bundle1);
    claimPurchase();

    relaunch();
    const int coins = coinsBefore + rewardCountOf(findProduct(IAPProductID::Bundle1), RewardType::Coins);
    EXPECT_EQ(user()->getCoinCount(), coins);
    // The bundle holds one of each booster, so each count ends one above the limit of play.
    for (BoosterType type : boosters) EXPECT_EQ(user()->getBoosterWithType(type)->getCount(), boostersBefore + 1);
    // What play adds then leaves what was paid for.
    user()->addCoins(5, TACoinBonus::LevelBonus, false);
    EXPECT_EQ(user()->getCoinCount(), coins);
}

TEST_F(CoinStoreTest, APurchaseThatDoesNotGoThroughChangesNothing) {
    startCoupon();
    CoinStoreAlert* store = openStore();
    // One answer for each purchase, in this order.
    scriptPurchases(R"("failed", "cancelled")");

    buy(IAPProductID::Bundle1);
    // A failure leaves no dialog of the game behind, while a cancelled purchase below is answered
    // with one that has to be closed.
    EXPECT_FALSE(store->hasAlert());
    buy(IAPProductID::Bundle1);
    EXPECT_TRUE(player::find(gameText("Purchase.cancelled")));
    tap(gameText("Common.OK"));

    // Both ways out have to give the store back to the player; if either did not, no row could be
    // tapped.
    EXPECT_TRUE(store->isEnabled());
    EXPECT_EQ(user()->getCoinCount(), 0);
    EXPECT_TRUE(luckyCoupon()->isActive());
}

/// The bundle bought under a coupon, and the purchase failed by the store or cancelled by the player.
class CouponOfAFailedPurchase : public CoinStoreTest, public testing::WithParamInterface<std::string> {};

TEST_P(CouponOfAFailedPurchase, RaisesNoPurchaseOnceItHasRunOut) {
    startCoupon();
    openStore();
    // For "failed" this makes the script "failed", "completed": the first purchase under the
    // coupon comes to nothing, the second goes through after its end.
    scriptPurchases("\"" + GetParam() + R"(", "completed")");
    buy(IAPProductID::Bundle1);
    showBareScreen();

    // Long enough for the coupon to run out.
    skip(3 * kSecondsPerDay);
    openStore();
    // The bundle's 1 200 coins with half as many again. A coupon remembered from the failed
    // purchase would show here, or in the balance at the end.
    EXPECT_FALSE(player::find("1 800"));
    buy(IAPProductID::Bundle1);
    ASSERT_TRUE(player::find<PurchaseSuccessLayer>());
    claimPurchase();
    EXPECT_EQ(user()->getCoinCount(), 1200);
}

INSTANTIATE_TEST_SUITE_P(ByTheStoreOrThePlayer, CouponOfAFailedPurchase, testing::Values("failed", "cancelled"));

TEST_F(CoinStoreTest, OfflineTheStoreIsNotAsked) {
    openStore();
    // The connection goes after the store has opened, so the check has to be made at the purchase.
    java_->configure(R"({"device": {"online": false}})");
    buy(IAPProductID::Bundle1);
    EXPECT_TRUE(player::find<NetworkErrorAlert>());
    // No scene was noted, so the purchase was turned away before it began.
    EXPECT_EQ(lastPayScene(), TAPayScene::None);
}

TEST_F(CoinStoreTest, ALatePaymentIsCreditedOnceByTheNextStore) {
    scriptPurchases(R"("pending")");
    openStore();
    buy(IAPProductID::Bundle1);
    tap("CoinStoreLayer/button_close.png");
    player::wait(30);
    // Two more payments that nobody has claimed: one for goods of this store, one for a product
    // that it does not sell.
    leavePending(IAPProductID::Coins1, "another");
    leavePending(IAPProductID::GoldenTicket, "not sold here");
    EXPECT_EQ(user()->getCoinCount(), 0);

    relaunch();
    CoinStoreAlert* store = openStore();
    // Two results, for the bundle and the pack of coins, each shown after the one before is
    // claimed.
    for (int result = 0; result < 2; ++result) {
        player::wait(1.5);
        tap(gameText("Common.Claim"));
    }
    EXPECT_FALSE(store->hasAlert());

    showBareScreen();
    // A second launch, to show that the payments were settled on the disk and are not credited
    // again.
    relaunch();
    EXPECT_FALSE(openStore()->hasAlert());
    EXPECT_EQ(user()->getCoinCount(), 1200 + 1000);
    // The golden ticket's payment stays pending; this store must neither credit nor drop it.
    EXPECT_EQ(DataManager::sharedAppPurchase()->getPendingTransactions()->count(), 1);
}

TEST_F(CoinStoreTest, AnOrderThatTheStoreCannotKeepIsRefusedOnItsOwnCard) {
    // The old side is let go first. In a single assignment the new one would be started while the
    // old one still existed.
    java_ = nullptr;
    // With a player in attendance the store shows its own card and waits for a tap, where the
    // other tests have the answer scripted.
    java_ = host::JavaSide::start(host::Attendance::Player);
    CoinStoreAlert* store = openStore();
    // The order cannot be written now, which is what makes the store refuse it.
    FileFaults::fillDisk(true);
    buy(IAPProductID::Bundle1);
    tap("Buy");
    player::wait(1);
    ASSERT_TRUE(player::find("Purchase not completed"));
    shoot("store-refuses-an-order");
    FileFaults::fillDisk(false);
    tap("OK");
    player::wait(1);

    // Nothing of the attempt may remain: no card over the game, no locked store, no purchase under
    // way and no pending payment.
    EXPECT_EQ(Stage::overlay(), nullptr);
    EXPECT_TRUE(store->isEnabled());
    EXPECT_FALSE(store->hasAlert());
    EXPECT_FALSE(PurchaseGuard::isUnderWay());
    EXPECT_EQ(DataManager::sharedAppPurchase()->getPendingTransactions()->count(), 0);
}

TEST_F(CoinStoreTest, TheStoresCardsSpeakThePlayersLanguage) {
    java_ = nullptr;
    java_ = host::JavaSide::start(host::Attendance::Player);
    java_->configure(R"({"store": {"prices": {"plumvale.bundle_1": "2,29 €"}}})");
    // Set before the store opens, so that its cards are made in German.
    setLanguage(VTLanguageType::German);
    openStore();
    // The full disk is only a way to reach the card of refusal, so that its text is checked too.
    FileFaults::fillDisk(true);
    buy(IAPProductID::Bundle1);
    EXPECT_TRUE(player::find("Für 2,29 € kaufen?"));
    EXPECT_TRUE(player::find("Dies ist nur ein Probeladen. Es fließt kein Geld."));
    EXPECT_TRUE(player::find("Abbrechen"));
    tap("Kaufen");
    EXPECT_TRUE(player::find("Kauf nicht abgeschlossen"));
    FileFaults::fillDisk(false);
}

TEST_F(CoinStoreTest, ReusedRowsSellWhatTheyShow) {
    // A price that no other row has, so that the tap below can only hit the sixth pack.
    java_->configure(R"({"store": {"prices": {"plumvale.coins_6": "€89.50"}}})");
    IAPProductID bought = IAPProductID::None;
    // With this callback set the store hands the purchase to its opener and shows no result of its
    // own.
    openStore()->purchaseCompletedCallback = [&](IAPTransaction* transaction) { bought = transaction->getProductID(); };
    scrollToEnd();
    tap(gameText("CoinsStore.moreOffers"));
    EXPECT_TRUE(player::find(gameText("CoinsStore.specialOffer_1")));
    // The longer list is scrolled so that cells made for other goods are filled again; a cell that
    // kept its old product would sell the wrong one.
    scrollDown(0.6f);
    shoot("coin-store-more");
    scrollToEnd();

    tap("€89.50");
    player::wait(2);
    EXPECT_EQ(bought, IAPProductID::Coins6);
    EXPECT_FALSE(screen_->hasAlert()) << "The opener shows the goods";
}

TEST_F(CoinStoreTest, TheVideoPaysAndIsCountedWhenClaimed) {
    watchFreeCoinsVideo();
    player::pressBack();
    // The back key neither closes the dialog nor counts the video. The count rises with the claim.
    EXPECT_EQ(freeCoins()->getWatchCount(), 0);
    tap(gameText("Common.Claim"));
    EXPECT_EQ(user()->getCoinCount(), 30);
    EXPECT_EQ(freeCoins()->getWatchCount(), 1);
}

TEST_F(CoinStoreTest, ASecondVideoDoublesOnce) {
    watchFreeCoinsVideo();
    tap(gameText("Common.Double"));
    ASSERT_TRUE(player::waitUntil([] { return !player::find("VideoMenuItem"); }));
    // The same report once more, after the second video has already doubled the 30 coins. It must
    // not make 120 or open another dialog.
    VTEventCenter::post(kAdVideoCallbackEventCompleted);
    player::wait(1);

    EXPECT_EQ(player::findAll<ClaimRewardVideoAlert>().size(), 1u);
    EXPECT_EQ(player::find<RewardNode>()->getCount(), 60);
    tap(gameText("Common.Claim"));
    EXPECT_EQ(user()->getCoinCount(), 60);
    // Two videos were watched, but they belong to one claim and count as one.
    EXPECT_EQ(freeCoins()->getWatchCount(), 1);
}

TEST_F(CoinStoreTest, AClaimJustAfterALateRewardShowsTheDoubleThatItPays) {
    watchFreeCoinsVideo();
    // Some networks report the reward after their video has closed, and the dialog is open to taps by then.
    java_->configure(R"({"adverts": {"videos": ["skipped"]}})");
    tap(gameText("Common.Double"));
    const Retained<ClaimRewardVideoAlert> alert = player::find<ClaimRewardVideoAlert>();
    // The skipped video brought no reward, so the dialog takes taps again and still stands at 30.
    ASSERT_TRUE(alert->isEnabled());

    // The reward arrives and the claim follows with no wait between them, so the amount shown has
    // to be right at once.
    VTEventCenter::post(kAdVideoCallbackEventCompleted);
    player::tap(*player::find(gameText("Common.Claim")));
    EXPECT_EQ(player::find<RewardNode>()->getCount(), 60);
    EXPECT_EQ(user()->getCoinCount(), 60);
    player::wait(1);
    // Still 60 after a second: what was started by the late reward must not pay again.
    EXPECT_EQ(user()->getCoinCount(), 60);
    EXPECT_FALSE(player::find<ClaimRewardVideoAlert>());
}

TEST_F(CoinStoreTest, WithoutVideosTheRowWaits) {
    reachLevel(30);
    freeCoins()->didWatchCompleted();
    skip(kSecondsPerDay);
    freeCoins()->updateConfig("0,0,1");
    openStore();
    player::wait(3);
    // The row keeps its place in the list and only its button is missing.
    ASSERT_TRUE(player::find("FreeCoinsCell"));
    EXPECT_FALSE(player::find(gameText("Common.Free")));
}

TEST_F(CoinStoreTest, TheSpecialOffersRowTakesItsBadgeFromTheOfferAndItsDialogFromTheConfiguration) {
    startSpecialOffer();
    const IAPProductID offer = runningSpecialOffer();
    const std::map<IAPProductID, int> badges = {{IAPProductID::SpecialOffer1, 90},
                                                {IAPProductID::SpecialOffer2, 70},
                                                {IAPProductID::SpecialOffer3, 50},
                                                {IAPProductID::SpecialOffer4, 40}};
    // The test does not choose which offer runs, so it looks up the badge and first makes sure
    // that the table has one.
    ASSERT_TRUE(badges.contains(offer));
    // A configuration that has the offer at another discount.
    VTDictionary* changed = VTDictionary::create();
    changed->setValueForKey(static_cast<int>(offer), "ID");
    // A discount that no badge has, so a 15% on the screen can only come from the configuration.
    changed->setValueForKey(15, "Discount");
    changed->setValueForKey(5000, "Coins");
    findProduct(offer)->setProductCfg(IAPProductCfg::create(changed));

    openStore();
    // For the first offer this looks for 90%, whatever discount the configuration now gives.
    EXPECT_TRUE(player::find(std::to_string(badges.at(offer)) + "%"));
    EXPECT_FALSE(player::find("15%"));
    open(SpecialOfferAlert::create(TAPayScene::HubCoins));
    EXPECT_TRUE(player::find("15%"));
}

TEST_F(CoinStoreTest, LessThanAnHourIsShownInMinutes) {
    // Keeps the sheet loaded for the length of the test, since the picture is made here without
    // the store that normally shows it.
    const ScopedSheet sheet("Alert/CoinStoreLayer/CoinStoreLayer");
    show(GoodsArt{"CoinStoreLayer/"}.amount(RewardType::UnlimitedLives, 45));
    EXPECT_TRUE(player::find("45"));
    EXPECT_TRUE(player::find("CoinStoreLayer/RewardNumber/minute-En.png"));
}

TEST_F(CoinStoreTest, Looks) {
    fillPiggyBank();
    startSpecialOffer();
    shootAtEveryShape("coin-store", [this] { openStore(); });

    // Started only now, so that the pictures above show the store without a coupon.
    startCoupon();
    setWindow({720, 1680});
    openStore();
    shoot("coin-store-coupon");
    scrollToEnd();
    shoot("coin-store-coupon-end");
    shootAtEveryShape("cancelled", [this] { open(PurchaseAlert::createWithProductID(IAPProductID::Bundle2, false)); });

    shootAtEveryShape("purchase-success", [this] {
        // A transaction made by hand, since only the look of the result is wanted and nothing has
        // to be bought.
        open(PurchaseSuccessLayer::createIAPTransaction(IAPTransaction::create("shown", IAPProductID::SpecialOffer1)));
    });
    shootAtEveryShape("purchase-alert",
                      [this] { open(PurchaseAlert::createWithProductID(IAPProductID::Bundle2, true)); });
    shootAtEveryShape("claim-video",
                      [this] { open(ClaimRewardVideoAlert::create({Reward::create(RewardType::Coins, 30)})); });

    for (int id : {1, 11, 16, 22, 31, 41, 51, 61, 71, 81, 3001}) {
        // Built and not shown: the loop only makes sure that the dialog can be made for goods of
        // many kinds.
        PurchaseAlert::createWithProductID(static_cast<IAPProductID>(id), true);
    }
}

}  // namespace
}  // namespace plumvale
