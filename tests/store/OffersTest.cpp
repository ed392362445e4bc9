/*
 * Drives the special offer, the lucky coupon and the piggy bank dialogs as a player would, and
 * judges them by the user's coins, the last pay scene recorded and whether the screen still has an
 * alert. The sale, coupon or bank is set up before its dialog is created, since the dialogs draw
 * on that data. A piggy bank passes through two dialogs: PiggyBankAlert sells it, then a callback
 * set by the test shows PiggyBankOpenAlert, whose claim pays out the saved coins. Deposits from a
 * won level are tested on the data first and then on the banner that shows them.
 */
#include "core/text/Format.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops/ABTestData.h"
#include "liveops/sales/PiggyBankData.h"
#include "store/Purchase.h"
#include "store/offers/LuckyCouponAlert.h"
#include "store/offers/SpecialOfferAlert.h"
#include "store/piggy/PiggyBankAlert.h"
#include "store/piggy/PiggyBankCollectCoinsAlert.h"
#include "store/piggy/PiggyBankHelpAlert.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "store/piggy/PiggyBankParts.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using OffersTest = StoreTest;

TEST_F(OffersTest, TheSpecialOfferStillSellsWhenItsTimeIsUp) {
    // From zero, the balance at the end is the payout alone, 5000 coins.
    setCoins(0);
    startSpecialOffer();
    // Retained, because isPurchaseSuccess is read after the purchase, when the dialog may have
    // left the screen.
    const Retained<SpecialOfferAlert> offer = open(SpecialOfferAlert::create(TAPayScene::SpecialOfferButton));
    skip(kSecondsPerDay);
    player::wait(2);
    EXPECT_TRUE(player::find("00:00"));

    buy(IAPProductID::SpecialOffer1);
    EXPECT_TRUE(offer->isPurchaseSuccess());
    EXPECT_EQ(lastPayScene(), TAPayScene::SpecialOfferButton);
    EXPECT_EQ(user()->getCoinCount(), 5000);
}

TEST_F(OffersTest, APendingOfferEndsTheDialogLikeAFreshOne) {
    // The paid transaction has to be waiting before the dialog is shown: nothing in this test
    // buys, so the dialog must pick it up by itself.
    leavePending(IAPProductID::SpecialOffer2, "paid");
    int handedOver = 0;
    auto* offer = SpecialOfferAlert::create(TAPayScene::SpecialOfferPopup);
    // Set before showInNode, so a transaction handed over during the showing is counted too. A
    // count, unlike a flag, also fails on a second handover.
    offer->purchaseCompletedCallback = [&](IAPTransaction*) { ++handedOver; };
    offer->showInNode(screen_);
    player::wait(2);
    EXPECT_EQ(handedOver, 1);
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(OffersTest, TheCouponDialogNeedsACoupon) {
    EXPECT_FALSE(LuckyCouponAlert::create());
    startCoupon();
    open(LuckyCouponAlert::create());
    EXPECT_TRUE(player::find("+50%"));
    tap(gameText("CoinsCoupon.Info2"));
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(OffersTest, APiggyBankBelowItsMinimumExplainsAndDoesNotSell) {
    // With 100 coins the bank is under its minimum. The first tap on the buy button brings a tip
    // that names the minimum, the second leaves no tip on screen, and the pay scene stays None
    // because no purchase was begun.
    const PiggyBankData* bank = fillPiggyBank(100);
    open(PiggyBankAlert::create());
    tap("PiggyBankBuyItem");
    EXPECT_TRUE(player::find(gameText("PiggyBank.info_4", bank->getMinCoins())));
    shoot("piggy-low");
    tap("PiggyBankBuyItem");
    EXPECT_FALSE(player::find<TipNode>());
    EXPECT_EQ(lastPayScene(), TAPayScene::None);
}

TEST_F(OffersTest, ABoughtPiggyBankIsBrokenOpenAndPaysOnce) {
    // Read before the purchase, as the claim empties the bank and the final balance is compared
    // with this amount.
    const int saved = fillPiggyBank()->getSavedCoins();
    setCoins(0);
    open(PiggyBankAlert::create())->purchaseCompletedCallback = [this](IAPTransaction*) {
        PiggyBankOpenAlert::create()->showInNode(screen_);
    };
    tap("PiggyBankBuyItem");
    ASSERT_TRUE(player::waitUntil([] { return player::find<PiggyBankOpenAlert>(); }));
    EXPECT_EQ(lastPayScene(), TAPayScene::PiggyBank);

    // Both a tap and the back button are tried while the pig is still entering. The prompt must
    // still be there three seconds later, or the entrance has taken one of them as the player's
    // go-ahead.
    player::tap(View::center());
    player::pressBack();
    player::wait(3);
    ASSERT_TRUE(player::find(gameText("PiggyBank.info_7"))) << "A tap during the entrance does not count";
    shoot("piggy-open-1");
    player::tap(View::center());
    player::wait(0.6);
    shoot("piggy-open-2");
    player::wait(2);
    shoot("piggy-open-3");

    // The spot is worked out once, before the first tap, because the label may be gone by the
    // second. Both taps land on the same place, and the balance below shows that only one of them
    // paid.
    const Vec2 claim = NodeUtil::convertToWorldSpace(player::find(gameText("Common.Claim")));
    player::tap(claim);
    player::tap(claim);
    player::wait(1);
    EXPECT_FALSE(screen_->hasAlert());
    // The balance and the cleared purchase are checked after a relaunch, so they must outlast the
    // session and not just the dialog.
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), saved);
    EXPECT_FALSE(user()->getPiggyBankData()->isPurchased());
}

TEST_F(OffersTest, ADiscountedPiggyBankSellsAtTheReducedPrice) {
    // The level and the full bank come before checkDiscountActive, and the assertion ends the test
    // here if together they do not bring the discount.
    reachLevel(120);
    PiggyBankData* bank = fillPiggyBank();
    bank->checkDiscountActive();
    ASSERT_TRUE(bank->isDiscountActive());
    // The dialog from the last shape stays open, and the price check and the purchase below use
    // it.
    shootAtEveryShape("piggy", [this] {
        open(PiggyBankAlert::create());
        player::wait(2);
    });
    EXPECT_TRUE(player::find(priceOf(bank->getIAPProduct())));
    buy(bank->getDiscountProductID());
    EXPECT_EQ(lastPayScene(), TAPayScene::PiggyBankDiscount);
    EXPECT_TRUE(bank->isPurchased());
}

TEST_F(OffersTest, EachTierShowsItsOwnPigAndSellsAndPaysOutItsOwnCoins) {
    // Has to come before the first filling, since the loop expects five tiers.
    user()->getABTestData()->resetABTest1(ABTestTag::PiggyBankFiveTiers);
    // The passes depend on their order: nothing here chooses a tier, and the next one comes only
    // from buying and claiming the one before. The assertion on getPiggyID stops the test as soon
    // as the two fall out of step.
    for (int tier = 1; tier <= 5; ++tier) {
        PiggyBankData* bank = fillPiggyBank();
        ASSERT_EQ(bank->getPiggyID(), tier);
        const int saved = bank->getSavedCoins();
        setCoins(0);
        const auto openBank = [this] {
            open(PiggyBankAlert::create());
            player::wait(1);
        };
        if (tier == 5) {
            shootAtEveryShape("piggy-tier-5", openBank);
        } else {
            openBank();
            shoot(util::Format("piggy-tier-{0}", tier));
        }
        EXPECT_TRUE(player::find(piggyPictureFile(tier))) << tier;
        EXPECT_TRUE(player::find(std::to_string(saved))) << tier;

        player::find<PiggyBankAlert>()->purchaseCompletedCallback = [this](IAPTransaction*) {
            PiggyBankOpenAlert::create()->showInNode(screen_);
        };
        buy(bank->getIAPProductID());
        // The products of the tiers follow one another, so tier 3 sells PiggyBank1 + 2. Asked
        // after the purchase, the bank must still name the tier just bought, as its coins are not
        // claimed yet.
        EXPECT_EQ(bank->getIAPProductID(), IAPProductID::PiggyBank1 + (tier - 1));
        ASSERT_TRUE(player::waitUntil([] { return player::find<PiggyBankOpenAlert>(); })) << tier;
        player::wait(3);
        shoot(util::Format("piggy-break-tier-{0}", tier));
        player::tap(View::center());
        player::wait(3);
        shoot(util::Format("piggy-open-tier-{0}", tier));
        tap(gameText("Common.Claim"));
        player::wait(1);
        EXPECT_EQ(user()->getCoinCount(), saved) << tier;
        EXPECT_FALSE(bank->isActive()) << tier;
        showBareScreen();
    }
}

TEST_F(OffersTest, AWinsDepositStopsAtTheBrimAndItsBannerCountsUpToItAndLeaves) {
    PiggyBankData* bank = fillPiggyBank(0);
    // Leaves room for exactly 10 coins.
    bank->addCoins(bank->getMaxCoins() - 10);
    // The deposit reports what the win earned apart from what went in: collectCoins is more than
    // 10, while coinsAfter less coinsBefore is 10, as the bank stops at its maximum.
    const PiggyBankDeposit deposit = bank->deposit(3, LevelDifficulty::Normal);
    EXPECT_EQ(bank->getSavedCoins(), bank->getMaxCoins());
    EXPECT_EQ(deposit.coinsBefore, bank->getMaxCoins() - 10);
    EXPECT_EQ(deposit.coinsAfter, bank->getMaxCoins());
    EXPECT_GT(deposit.collectCoins, 10);

    open(PiggyBankCollectCoinsAlert::createWithLevel(deposit));
    EXPECT_TRUE(player::find("+" + std::to_string(deposit.collectCoins)));
    EXPECT_TRUE(player::waitUntil([bank] { return player::find(std::to_string(bank->getMaxCoins())); }, 3));
    EXPECT_TRUE(player::waitUntil([this] { return !screen_->hasAlert(); }, 3));
}

TEST_F(OffersTest, TheBannerOnlyShowsWhatTheWinPutIn) {
    PiggyBankData* bank = fillPiggyBank(1000);
    // Here there is room for the whole win, so coinsAfter is 1000 plus collectCoins. The last
    // check shows that the banner only reports the deposit and does not add it a second time.
    const PiggyBankDeposit deposit = bank->deposit(1, LevelDifficulty::Normal);
    ASSERT_EQ(deposit.coinsAfter, 1000 + deposit.collectCoins);
    open(PiggyBankCollectCoinsAlert::createWithLevel(deposit));
    EXPECT_TRUE(player::waitUntil([this] { return !screen_->hasAlert(); }, 4));
    EXPECT_EQ(bank->getSavedCoins(), deposit.coinsAfter);
}

TEST_F(OffersTest, Looks) {
    startSpecialOffer();
    startCoupon();
    shootAtEveryShape("special-offer", [this] { open(SpecialOfferAlert::create(TAPayScene::None)); });
    shootAtEveryShape("coupon", [this] { open(LuckyCouponAlert::create()); });
    shootAtEveryShape("piggy-help", [this] { open(PiggyBankHelpAlert::create()); });

    PiggyBankData* bank = fillPiggyBank(1000);
    shootAtEveryShape("piggy-collect", [this] {
        // A made-up deposit, 1000 + 150 = 1150, that never touches the bank. The short wait takes
        // the picture while the banner is still up, as it leaves by itself.
        open(PiggyBankCollectCoinsAlert::createWithLevel(
            {.collectCoins = 150, .coinsBefore = 1000, .coinsAfter = 1150}));
        player::wait(0.6);
    });
    // Filled and marked as bought straight on the data, because the opening dialog is pictured
    // here without a sale before it.
    bank->addCoins(bank->getMaxCoins());
    bank->didPurchaseSuccess(bank->getIAPProductID());
    shootAtEveryShape("piggy-open", [this] {
        open(PiggyBankOpenAlert::create());
        player::wait(3);
    });
}

}  // namespace
}  // namespace plumvale
