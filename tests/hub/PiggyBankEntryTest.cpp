#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "liveops/sales/PiggyBankData.h"
#include "platform/purchases/IAPCallback.h"
#include "store/piggy/PiggyBankAlert.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class PiggyBankEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makePiggyBankEntry);
    }

    PiggyBankMenuItem* button() const {
        return dynamic_cast<PiggyBankMenuItem*>(hub_->getMenuItem(HubButtonSlot::PiggyBank));
    }
    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::PiggyBank}; });
    }
    /// A full bank, bought while nothing could open it, by a player without coins. Gives the bank's coins.
    static int buyFullBankUnseen() {
        PiggyBankData* bank = fillPiggyBank();
        bank->didAutoShow();
        bank->didPurchaseSuccess(bank->getIAPProductID());
        setCoins(0);
        return bank->getSavedCoins();
    }
    /// Taps the pig until it breaks, then claims its coins.
    static void breakOpen() {
        ASSERT_TRUE(player::waitUntil([] { return player::find(gameText("PiggyBank.info_7")); }, 5));
        // A tap during its entrance does not count.
        player::wait(3);
        player::tap(View::center());
        ASSERT_TRUE(player::waitUntil([] { return player::find(gameText("Common.Claim")); }, 5));
        player::wait(0.5);
        tap(gameText("Common.Claim"));
        player::wait(2);
    }
};

TEST_F(PiggyBankEntryTest, TheBankHasAButtonWhileItIsForSale) {
    reachLevel(kPiggyBankUnlockLevel);
    showHub();
    EXPECT_EQ(button(), nullptr);

    fillPiggyBank(120);
    showHub();
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->getCoinsBg()->isVisible());
    EXPECT_TRUE(player::find("120"));
    EXPECT_FALSE(button()->getRepeatRemindAction());

    fillPiggyBank();
    showHub();
    EXPECT_FALSE(button()->getCoinsBg()->isVisible());
    EXPECT_TRUE(button()->getClaimBg()->isVisible());
    EXPECT_TRUE(player::find(gameText("Common.Open")));
    EXPECT_TRUE(button()->getRepeatRemindAction());
}

TEST_F(PiggyBankEntryTest, AFullBankPopsUpOnceAndItsPurchasePaysOnceAndTakesTheButton) {
    const int saved = fillPiggyBank()->getSavedCoins();
    setCoins(0);
    showLevelMap();
    ASSERT_TRUE(dynamic_cast<PiggyBankAlert*>(waitForAlert()));
    tap("PiggyBankBuyItem");
    ASSERT_TRUE(player::waitUntil([] { return player::find<PiggyBankOpenAlert>(); }, 5));
    EXPECT_FALSE(button()->isVisible());
    breakOpen();
    EXPECT_EQ(user()->getCoinCount(), saved);
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));

    // The paid bank does not open again: the next, larger one is offered in its place.
    const int tier = user()->getPiggyBankData()->getPiggyID();
    showLevelMap();
    EXPECT_EQ(player::find<PiggyBankOpenAlert>(), nullptr);
    ASSERT_TRUE(dynamic_cast<PiggyBankAlert*>(waitForAlert()));
    EXPECT_EQ(user()->getPiggyBankData()->getPiggyID(), tier + 1);
    EXPECT_TRUE(button()->isVisible());
    EXPECT_EQ(user()->getCoinCount(), saved);
}

TEST_F(PiggyBankEntryTest, ABankBoughtWhileNothingCouldOpenItOpensInTheChain) {
    const int saved = buyFullBankUnseen();
    showLevelMap();
    ASSERT_NE(player::find<PiggyBankOpenAlert>(), nullptr);
    breakOpen();
    EXPECT_EQ(user()->getCoinCount(), saved);
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
}

TEST_F(PiggyBankEntryTest, ABankPaidForAgainAfterItsClaimOpensWithItsCoinsThoughTheNextTierHasBegun) {
    const int saved = buyFullBankUnseen();
    showLevelMap();
    breakOpen();
    ASSERT_EQ(user()->getCoinCount(), saved);

    // The purchase that the store held back, credited on a screen that opens no bank: the map built next starts the
    // next tier, and opens the bank that was paid for first.
    leavePending(IAPProductID::PiggyBank1, "held back");
    IAPCallback::handlePendingTransaction(
        DataManager::sharedAppPurchase()->findPending([](IAPProductCfg*) { return true; }));
    showLevelMap();
    EXPECT_EQ(user()->getPiggyBankData()->getPiggyID(), 2);
    ASSERT_NE(player::find<PiggyBankOpenAlert>(), nullptr);
    breakOpen();
    EXPECT_EQ(user()->getCoinCount(), 2 * saved);

    // Then the next tier's bank is on sale, and nothing opens again.
    showLevelMap();
    EXPECT_EQ(player::find<PiggyBankOpenAlert>(), nullptr);
    EXPECT_NE(button(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), 2 * saved);
}

TEST_F(PiggyBankEntryTest, ItsButtonOpensTheBankAndClosingItRestartsTheChain) {
    fillPiggyBank(500)->didAutoShow();
    showLevelMap();
    ASSERT_TRUE(chainFinished());
    player::tap(*button());
    player::wait(1);
    ASSERT_NE(player::find<PiggyBankAlert>(), nullptr);
    shoot("hub-piggy-bank");
    hub_->getAlert()->dismissAlert();
    player::wait(1.5);
    EXPECT_TRUE(button()->isVisible());
    EXPECT_TRUE(chainFinished());
}

TEST_F(PiggyBankEntryTest, ABankPaidForElsewhereLeavesTheColumn) {
    fillPiggyBank()->didAutoShow();
    showLevelMap();
    leavePending(user()->getPiggyBankData()->getIAPProductID(), "away");
    ASSERT_TRUE(player::waitUntil([] { return player::find<PiggyBankOpenAlert>(); }, 5));
    player::wait(0.5);
    EXPECT_FALSE(button()->isVisible());
}

}  // namespace
}  // namespace plumvale
