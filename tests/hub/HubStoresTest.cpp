/*
 * Opens stores and other dialogs over the hub and hands it purchases, then checks where the four
 * panels stand, which dialog is up and what the player's coins come to. Dialogs open through taps
 * on the top panel, through onShowGameStartAlert or directly through openAlert, whose options say
 * what to hide and whether the chain runs again. Purchases come from leavePending, either before
 * the hub exists, for the chain to find, or while it is up. Coins are credited when the success
 * layer appears, and its Claim button only closes it. The waits between steps matter, as panels
 * slide and buttons arrive over time.
 */
#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "core/events/VTEventCenter.h"
#include "core/values/Boxing.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "hub/buttons/MainMenuItem.h"
#include "settings/NetworkErrorAlert.h"
#include "settings/QuitGameAlert.h"
#include "settings/SettingsAlert.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/lives/LifeStoreAlert.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

class HubStoresTest : public HubTest {
protected:
    // Asks the current hub on each call, so showHub has to come first.
    std::vector<UIPanel*> panels() const {
        return {hub_->getTopUIPanel(), hub_->getBottomUIPanel(), hub_->getLeftUIPanel(), hub_->getRightUIPanel()};
    }
    // Compares the status and not the position. The status turns to Shown when a dialog goes,
    // while the panels may still be sliding back.
    bool allPanels(UIPanel::Status status) const {
        return std::ranges::all_of(panels(), [status](UIPanel* panel) { return panel->getUIStatus() == status; });
    }
    void tapPanel(MainPanelType type) const { player::tap(*hub_->getTopCommonPanel()->getMainPanel(type)); }
};

TEST_F(HubStoresTest, AStoreSlidesThePanelsAwayUntilItCloses) {
    showHub();
    ASSERT_TRUE(chainFinished());
    tapPanel(MainPanelType::Coins);
    player::wait(1);
    ASSERT_NE(player::find<CoinStoreAlert>(), nullptr);
    EXPECT_TRUE(allPanels(UIPanel::Status::Hidden));

    hub_->getAlert()->dismissAlert();
    ASSERT_TRUE(player::waitUntil([this] { return !hub_->hasAlert(); }, 3));
    // The status is already Shown here although the menu below still refuses taps for a moment.
    EXPECT_TRUE(allPanels(UIPanel::Status::Shown));
    // Taps wait until the panels are back.
    EXPECT_FALSE(hub_->getTopUIPanel()->getMenu()->isEnabled());
    player::wait(1);
    EXPECT_TRUE(hub_->getTopUIPanel()->getMenu()->isEnabled());
    EXPECT_TRUE(chainFinished());
}

TEST_F(HubStoresTest, ADialogThatClosesUnderAnotherLeavesOutWhatTheOtherStillHides) {
    showHub();
    tapPanel(MainPanelType::Coins);
    player::wait(1);
    auto* store = player::find<CoinStoreAlert>();
    ASSERT_NE(store, nullptr);
    // Rewards that want the columns out of their way come over the store, which closes first.
    ASSERT_TRUE(hub_->claimLeftoverRewards({.rewards = {Reward::create(RewardType::Coins, 50)},
                                            .source = TACoinBonus::Purchase,
                                            .subtitle = "Common.UnclaimedRewards"}));
    store->dismissAlert();
    ASSERT_TRUE(player::waitUntil([] { return !player::find<CoinStoreAlert>(); }, 3));
    // The store hid all four panels and the rewards hide the two sides. With the store gone, the
    // top and bottom have nothing left to hide them, but the sides do.
    EXPECT_EQ(hub_->getTopUIPanel()->getUIStatus(), UIPanel::Status::Shown);
    EXPECT_EQ(hub_->getBottomUIPanel()->getUIStatus(), UIPanel::Status::Shown);
    EXPECT_EQ(hub_->getLeftUIPanel()->getUIStatus(), UIPanel::Status::Hidden);
    EXPECT_EQ(hub_->getRightUIPanel()->getUIStatus(), UIPanel::Status::Hidden);

    // The Claim button arrives some time after the layer, and the extra second lets it settle
    // before the tap.
    ASSERT_TRUE(player::waitUntil([] { return player::find(gameText("Common.Claim")) != nullptr; }, 5));
    player::wait(1);
    tap(gameText("Common.Claim"));
    ASSERT_TRUE(player::waitUntil([this] { return !hub_->hasAlert(); }, 5));
    EXPECT_TRUE(allPanels(UIPanel::Status::Shown));
}

TEST_F(HubStoresTest, PlayWithoutALifeOpensTheLifeStore) {
    showHub();
    // Takes every life that the player has, so that the play button has none to spend.
    user()->costLife(user()->getLifeCount(), true);
    hub_->onShowGameStartAlert();
    player::wait(1);
    EXPECT_NE(player::find<LifeStoreAlert>(), nullptr);
    EXPECT_EQ(player::find<GameStartAlert>(), nullptr);

    hub_->getAlert()->dismissAlert();
    player::wait(1);
    // One life is enough for the same call to lead to the start dialog instead.
    user()->addLife(1, true);
    hub_->onShowGameStartAlert();
    player::wait(1);
    EXPECT_NE(player::find<GameStartAlert>(), nullptr);
}

TEST_F(HubStoresTest, TheLivesAndTheGearOpenTheirDialogs) {
    showHub();
    tapPanel(MainPanelType::Life);
    player::wait(1);
    EXPECT_NE(player::find<LifeStoreAlert>(), nullptr);
    shoot("hub-life-store");
    hub_->getAlert()->dismissAlert();
    player::wait(1);
    tap("MergeCommon/button_settings.png");
    EXPECT_NE(player::find<SettingsAlert>(), nullptr);
    EXPECT_TRUE(allPanels(UIPanel::Status::Hidden));
}

TEST_F(HubStoresTest, ADialogThatCannotBeMadeChangesNothing) {
    showHub();
    // The options ask for all panels to be hidden, but with no dialog they must not be applied:
    // nothing would ever close to bring the panels back.
    EXPECT_FALSE(hub_->openAlert(nullptr, {.hideTopAndBottom = true, .hideSides = true}));
    EXPECT_TRUE(allPanels(UIPanel::Status::Shown));
    EXPECT_TRUE(hub_->isLayerEnabled());
}

TEST_F(HubStoresTest, APendingPurchaseIsCreditedHereOnce) {
    // Left before the hub is shown, so that the chain's own check finds it.
    leavePending(IAPProductID::Coins1, "pending-1");
    const int before = user()->getCoinCount();
    showHub(LayerType::None, [](TestHub& hub) { hub.order = {PopupCheck::PendingTransaction}; });
    ASSERT_NE(player::find<PurchaseSuccessLayer>(), nullptr);
    // Measured while the success layer is still up: the coins are in the balance before Claim is
    // tapped.
    const int credited = user()->getCoinCount() - before;
    EXPECT_GT(credited, 0);

    ASSERT_TRUE(player::waitUntil([] { return player::find(gameText("Common.Claim")) != nullptr; }, 5));
    player::wait(1);
    tap(gameText("Common.Claim"));
    player::wait(3);
    EXPECT_TRUE(chainFinished());
    // The same difference as before the tap, so claiming pays nothing on top.
    EXPECT_EQ(user()->getCoinCount() - before, credited);

    // A new launch reads the saved state. The credit must have survived, and the purchase must no
    // longer be pending, or it would be paid twice.
    relaunch();
    EXPECT_EQ(user()->getCoinCount() - before, credited);
    showHub(LayerType::None, [](TestHub& hub) { hub.order = {PopupCheck::PendingTransaction}; });
    EXPECT_EQ(player::find<PurchaseSuccessLayer>(), nullptr);
}

TEST_F(HubStoresTest, APurchaseThatArrivesWhileADialogIsUpWaitsForIt) {
    showHub();
    // Whether or not the dialog runs the chain again once it has gone.
    for (const auto restart : {HubAlertOptions::Restart::Always, HubAlertOptions::Restart::Never}) {
        const auto mode = static_cast<int>(restart);
        hub_->openAlert(QuitGameAlert::create(), {.restart = restart});
        player::wait(1);
        const int before = user()->getCoinCount();
        // The mode is part of the name so that each pass leaves a purchase of its own.
        leavePending(IAPProductID::Coins1, "pending-behind-" + std::to_string(mode));
        player::wait(1);
        // A second has passed with the purchase pending, and the open dialog holds the credit
        // back.
        EXPECT_EQ(user()->getCoinCount(), before) << mode;

        closeAlert();
        // With the chain finished, the hub credits it once it is in front again.
        ASSERT_TRUE(player::waitUntil([] { return player::find<PurchaseSuccessLayer>() != nullptr; }, 2)) << mode;
        EXPECT_GT(user()->getCoinCount(), before) << mode;
        ASSERT_TRUE(player::waitUntil([] { return player::find(gameText("Common.Claim")) != nullptr; }, 5)) << mode;
        player::wait(1);
        tap(gameText("Common.Claim"));
        // The hub has to be clear before the next pass opens its dialog and reads its starting
        // balance.
        ASSERT_TRUE(player::waitUntil([this] { return !hub_->hasAlert(); }, 3)) << mode;
    }
}

TEST_F(HubStoresTest, PurchasesThatWaitedBehindADialogShowOneAfterAnother) {
    showHub();
    hub_->openAlert(QuitGameAlert::create(), {.restart = HubAlertOptions::Restart::Always});
    player::wait(1);
    const std::vector<IAPProductID> waiting = {IAPProductID::Coins1, IAPProductID::Coins2, IAPProductID::Coins3};
    // Three purchases pile up behind one dialog, each with a name built from its product.
    for (const IAPProductID id : waiting) leavePending(id, "waiting-" + std::to_string(static_cast<int>(id)));
    player::wait(1);

    closeAlert();
    for (std::size_t shown = 0; shown < waiting.size(); ++shown) {
        ASSERT_TRUE(player::waitUntil([] { return player::find<PurchaseSuccessLayer>() != nullptr; }, 3)) << shown;
        // Longer than the hub waits after a result before it looks again.
        player::wait(2);
        // Exactly one layer, although others are still waiting: the next must not open on top of
        // this one.
        EXPECT_EQ(player::findAll<PurchaseSuccessLayer>().size(), 1u) << shown;
        tap(gameText("Common.Claim"));
        ASSERT_TRUE(player::waitUntil([] { return player::find<PurchaseSuccessLayer>() == nullptr; }, 3)) << shown;
    }
    // The filter accepts any product, so null means that all three were dealt with.
    EXPECT_EQ(DataManager::sharedAppPurchase()->findPending([](IAPProductCfg*) { return true; }), nullptr);
}

TEST_F(HubStoresTest, APurchaseAnnouncedOnAQuietHubIsShownAtOnce) {
    showHub();
    // No order and no dialog here: the purchase is picked up by the hub itself and not by a check
    // of the chain.
    const int before = user()->getCoinCount();
    leavePending(IAPProductID::Coins2, "pending-3");
    player::wait(1);
    EXPECT_NE(player::find<PurchaseSuccessLayer>(), nullptr);
    EXPECT_GT(user()->getCoinCount(), before);
}

TEST_F(HubStoresTest, ASaleBoughtEarlierLeavesItsColumn) {
    addEntry({.slot = HubButtonSlot::SpecialOffer, .soldBy = IAPProductID::SpecialOffer1});
    addEntry({.slot = HubButtonSlot::LuckyCoupon});
    showHub();
    const auto& column = hub_->getMenuItems(DirectionType::Right);
    // Another offer's purchase, which does not match the entry's `soldBy` and must leave its
    // button alone.
    VTEventCenter::post(kIAPCallbackEventPendingPurchaseCompleted, box(IAPProductID::SpecialOffer2));
    player::wait(0.5);
    EXPECT_TRUE(column[0]->isVisible());

    VTEventCenter::post(kIAPCallbackEventPendingPurchaseCompleted, box(IAPProductID::SpecialOffer1));
    player::wait(0.5);
    EXPECT_FALSE(column[0]->isVisible());
    // The sold button stays in the list at index 0 but hidden, so the coupon at index 1 moves up
    // to the position of row 0.
    EXPECT_EQ(column[1]->getPosition(), hub_->getMenuItemPosition(0, DirectionType::Right));
}

TEST_F(HubStoresTest, ComingBackClosesOnlyTheNetworkComplaint) {
    showHub();
    ASSERT_TRUE(chainFinished());
    hub_->openAlert(NetworkErrorAlert::create(), {});
    player::wait(1);
    VTEventCenter::post(kCustomEvent_ApplicationWillEnterForeground);
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());

    // The same event with a different dialog up: coming back must not close a question that the
    // player has yet to answer.
    hub_->openAlert(QuitGameAlert::create(), {});
    player::wait(1);
    VTEventCenter::post(kCustomEvent_ApplicationWillEnterForeground);
    player::wait(1);
    EXPECT_NE(player::find<QuitGameAlert>(), nullptr);
}

}  // namespace
}  // namespace plumvale
