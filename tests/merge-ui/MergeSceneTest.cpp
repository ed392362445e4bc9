/*
 * Plays the merge scene as a player would: a test lays items out in the data, shows the scene,
 * then taps, drags or presses back and checks the data, the panels and the dialogs. Screens that
 * the scene requests through MergeScreens or SceneRouter get their makers before they are needed.
 * Amounts of cash and energy are mostly compared with a value read earlier in the same test, so
 * the starting stock does not matter. Tiles are named by row, then column.
 */
#include "app/user/AdData.h"
#include "engine/scene/Stage.h"
#include "host/player/FitCheck.h"
#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge-ui/panel/MergeItemInfoButtons.h"
#include "merge-ui/panel/MergeItemInfoPanel.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge-ui/scene/MergeInventoryItem.h"
#include "merge-ui/store/MergeEnergyStoreAlert.h"
#include "merge-ui/tip/MergeItemTipPanel.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "store/sales/SaleLayouts.h"
#include "ui/counters/MainBasePanel.h"
#include "ui/screen/AlertBoard.h"
#include "ui/video/CommonVideoItem.h"

namespace plumvale {
namespace {

class MergeSceneTest : public MergeSceneFixture {
protected:
    // Hides the base version, so the tests here call it without an argument and share the same
    // 0.6.
    MergeGameLayer* showScene() { return MergeSceneFixture::showScene(0.6); }
};

TEST_F(MergeSceneTest, Looks) {
    // A request without a maker yields null, so the order bar has to be registered for the
    // pictures to include it.
    MergeScreens::add<merge_screen::OrderBar>(
        [](const merge_screen::OrderBar& bar) { return MergeOrderLayer::create(bar.page, bar.scale); });
    shootAtEveryShape("merge-scene", [this] { showScene(); });
}

TEST_F(MergeSceneTest, TheBoardTakesTouchesOnceTheChainHasRun) {
    clearBoard();
    // The third argument is what the producer still has to give, here 3 items; the last two are
    // its row and column.
    putProducer(518, 4, 3, 4, 3);
    showScene();
    EXPECT_TRUE(scene_->isAutoPopupDone());
    EXPECT_TRUE(scene_->isLayerEnabled());
    const int energy = merge()->getEnergyData()->getNumReal();
    // The first tap only picks the producer and the other three each cost one energy, hence energy
    // - 3. That also empties it, so the fifth tap brings the recharging tip.
    for (int tap = 0; tap < 4; ++tap) tapTile(4, 3);
    settle();
    EXPECT_EQ(merge()->getEnergyData()->getNumReal(), energy - 3);
    tapTile(4, 3);
    player::wait(0.3);
    EXPECT_NE(player::find(mergeText("MergeTip.Recharging")), nullptr);
}

TEST_F(MergeSceneTest, OutOfEnergyTheHoursSaleComesFirstAndTheStoreWhenItIsDeclined) {
    fetchRemoteConfig();
    // The store is requested only after the sale is declined, and without this maker no store
    // could appear.
    MergeScreens::add<merge_screen::EnergyStore>(
        [](const merge_screen::EnergyStore&) { return MergeEnergyStoreAlert::create(); });
    clearBoard();
    putProducer(518, 4, 3, 4, 3);
    showScene();
    MergeEnergyData* energy = merge()->getEnergyData();
    // Spends whatever is there, so the test holds for any starting amount.
    energy->use(energy->getNumReal());
    // The first tap picks the producer, the second asks it for energy that is not there.
    tapTile(4, 3);
    tapTile(4, 3);
    player::wait(1);
    // Cast to the common base, so any layout of the sale is accepted.
    auto* sale = dynamic_cast<SpecialSaleAlert_Base*>(scene_->getAlert());
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(merge()->getEnergySaleData()->isActive());

    // Back declines the sale; only then may the energy store take its place as the scene's alert.
    player::pressBack();
    player::wait(1);
    EXPECT_NE(dynamic_cast<MergeEnergyStoreAlert*>(scene_->getAlert()), nullptr);
}

TEST_F(MergeSceneTest, ALevelThePlayerAskedToStartWaitsForTheMap) {
    // Tapped "Next level", then the merge button on the way.
    user()->setStartLevelID(user()->getCurrentLevelID());
    showScene();
    // The chain of popups must finish although a level is waiting. No board opens for it, and the
    // ID stays set for the map to act on.
    ASSERT_TRUE(scene_->isAutoPopupDone());
    EXPECT_EQ(player::find<AlertBoard>(), nullptr);
    EXPECT_EQ(user()->getStartLevelID(), user()->getCurrentLevelID());
}

TEST_F(MergeSceneTest, APinataPartyWhoseDialogCannotBeMadeLeavesTheBoardPlayable) {
    reachTownLevel(MergeConstant::kPinataPartyUnlockLevel);
    PinataPartyData* party = merge()->getPinataPartyData();
    party->checkActive();
    // Makes sure the party really asks to show its dialog; otherwise the scene would pass without
    // reaching that step.
    ASSERT_TRUE(party->canAutoShowMain());
    showScene();
    // The chain has to run to its end even when a dialog yields nothing, because the board takes
    // touches only afterwards.
    EXPECT_TRUE(scene_->isAutoPopupDone());
    EXPECT_TRUE(scene_->isLayerEnabled());
}

TEST_F(MergeSceneTest, BackLeadsToTheMapAtThePlayersSection) {
    // Stays -1 if the route is never taken, so the comparison at the end also proves that the map
    // was requested.
    int section = -1;
    // Stands in for the map: it records the request and returns an empty scene.
    SceneRouter::add<route::LevelMap>([&](const route::LevelMap& to) {
        section = to.sectionID;
        EXPECT_EQ(to.from, LayerType::MergeBoard);
        return Scene::create();
    });
    showScene();
    player::pressBack();
    player::wait(1);
    EXPECT_EQ(section, user()->getSectionID());
}

TEST_F(MergeSceneTest, ASaleIsUndoneFromThePanelAndCannotBeRepeatedMeanwhile) {
    clearBoard();
    put("1046|7", 3, 3);
    // A box is opening on another tile, so that its timer can end while the undo is on offer.
    MergeItemData* box = put("201|1", 0, 0);
    box->getBoxData()->unlock();
    page()->setUnlockingBoxItem(box);
    showScene();
    const int cash = merge()->getCashData()->getNumReal();
    tapTile(3, 3);
    EXPECT_NE(player::find("+12"), nullptr);
    player::tap(*player::find<MergeSellButton>());
    player::wait(0.5);
    EXPECT_EQ(merge()->getCashData()->getNumReal(), cash + 12);
    // itemAt() gives an empty string for an empty tile, and otherwise the ID and level, as in
    // "1046_7".
    EXPECT_EQ(itemAt(3, 3), "");
    EXPECT_NE(player::find("-12"), nullptr);

    // The box elsewhere finishes opening, and the panel is asked to redraw: it still offers the undo, not the sale.
    skip(600);
    player::wait(0.5);
    EXPECT_EQ(player::find<MergeSellButton>(), nullptr);
    // The undo must return exactly the 12 that the sale paid and put the item back on its own
    // tile.
    player::tap(*player::find<MergeCancelButton>());
    settle();
    EXPECT_EQ(merge()->getCashData()->getNumReal(), cash);
    EXPECT_EQ(itemAt(3, 3), "1046_7");
    EXPECT_NE(player::find(mergeText("ItemInfoPanel.Info")), nullptr);
}

TEST_F(MergeSceneTest, ThePanelLooks) {
    clearBoard();
    put("1046|7", 3, 3);
    put("201|1", 0, 0);
    put("1046|3|6_2", 5, 5);
    shootAtEveryShape("merge-panel-sell", [this] {
        showScene();
        tapTile(3, 3);
    });
    shootAtEveryShape("merge-panel-box", [this] {
        showScene();
        tapTile(0, 0);
    });
    // The callback runs once for each shape and sells the item every time, so it first puts it
    // back. The two callbacks above only select a tile and need no refill.
    shootAtEveryShape("merge-panel-undo", [this] {
        put("1046|7", 3, 3);
        showScene();
        tapTile(3, 3);
        player::tap(*player::find<MergeSellButton>());
        player::wait(0.5);
    });
}

TEST_F(MergeSceneTest, ThePanelsSentencesFollowOneAnotherAsTheLanguageWritesThem) {
    // Each language comes with the gap expected between two sentences: a space in English, nothing
    // in Chinese.
    for (const auto& [language, gap] : {std::pair(VTLanguageType::English, " "), {VTLanguageType::SimpleChinese, ""}}) {
        setLanguage(language);
        clearBoard();
        put("201|1", 0, 0);
        showScene();
        tapTile(0, 0);
        // The two sentences are looked up as one text, so a missing or extra gap makes the search
        // fail.
        const std::string text = mergeText("ItemInfoPanel.Merge") + gap + mergeText("ItemInfoPanel.BoxUnlock");
        EXPECT_NE(player::find(text), nullptr) << text;
    }
}

TEST_F(MergeSceneTest, TheRemoveAndSellButtonsCaptionsAndTheirItemsNamesFitThePanelInEveryLanguage) {
    // Cherries that the panel offers to remove, and cherries that it sells.
    inEveryLanguageAndWindow([this] {
        showScene();
        auto* panel = player::find<MergeItemInfoPanel>();
        // Leaves only the lambda, so the remaining languages and windows are still tried.
        ASSERT_NE(panel, nullptr);
        for (const char* item : {"1046|2", "1046|7"}) {
            // The item goes straight to the panel without a tile or a tap, so one scene serves
            // both captions.
            panel->updatePanel(MergeItemNode::createWithData(MergeItemData::create(item)));
            // Records a failure without stopping, so one run lists all the misfits.
            for (const player::Misplacement& misfit : player::findMisfits()) ADD_FAILURE() << describe(misfit);
        }
        panel->updatePanel(nullptr);
    });
}

TEST_F(MergeSceneTest, AnEmptyProducersTipSkipsItsWaitForCoins) {
    clearBoard();
    // The capacity of 0 makes the producer empty from the start, so a single tap brings up the
    // skip tip.
    putProducer(518, 4, 0, 4, 3);
    user()->addReward(Reward::create(RewardType::Coins, 500), false);
    showScene();
    tapTile(4, 3);
    player::wait(0.5);
    MergeItemTipPanel* tip = scene_->getItemTipPanel();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTitle(), mergeText("ItemTipPanel.Skip"));
    EXPECT_EQ(tip->getCoins(), 150);
    player::tap(*player::find("150"));
    player::wait(0.5);
    // 500 - 150 leaves 350, and the producer is full again at 60 without any wait.
    EXPECT_EQ(user()->getCoinCount(), 350);
    EXPECT_EQ(scene_->getItemTipPanel(), nullptr);
    EXPECT_EQ(page()->getItemData(4, 3)->getCapacity(), 60);
}

TEST_F(MergeSceneTest, AVideoWatchedForABubbleFreesItThoughItsTipClosedMeanwhile) {
    reachLevel(60);
    clearBoard();
    MergeItemData* bubble = putBubble(1046, 1, 4, 3);
    ASSERT_LE(bubble->getBubbleCoins(), 150);
    // One completed video is queued, enough for the single tap on the video button.
    java_->configure(R"({"adverts": {"videos": ["completed"]}})");
    showScene();
    tapTile(4, 3);
    player::wait(1);
    MergeItemTipPanel* tip = scene_->getItemTipPanel();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->isVideoShown());
    player::tap(*player::find<CommonVideoItem>());
    // A timer ends somewhere else on the board, which closes the tip.
    scene_->hiddenItemTipPanel();
    // The video ends on its own time, so the test waits up to five seconds for the scene to take
    // input again. The reward must arrive even though the tip that asked for it is gone.
    ASSERT_TRUE(player::waitUntil([this] { return scene_->isLayerEnabled(); }, 5));
    settle();
    EXPECT_FALSE(page()->getItemData(4, 3)->isItemBubble());
    EXPECT_EQ(user()->getAdData()->getVideoAdData(VideoAdType::MergeUnlockBubble)->getWatchCount(), 1);
}

TEST_F(MergeSceneTest, TipsLook) {
    reachLevel(60);
    clearBoard();
    putBubble(1046, 1, 4, 3);
    putProducer(518, 4, 0, 2, 1);
    put("1|5", 6, 5);
    // All three tips share one board: each callback only opens a tip and leaves the items as they
    // were.
    shootAtEveryShape("merge-tip-bubble", [this] {
        showScene();
        tapTile(4, 3);
        player::wait(0.5);
    });
    shootAtEveryShape("merge-tip-skip", [this] {
        showScene();
        tapTile(2, 1);
        player::wait(0.5);
    });
    shootAtEveryShape("merge-tip-collect", [this] {
        showScene();
        tapTile(6, 5);
        player::wait(0.5);
    });
}

TEST_F(MergeSceneTest, HandingInAnOrderPaysAtOnceTakesItsItemsAndSaves) {
    // The order's card is reached through the order layer, which exists only if its maker is
    // registered.
    MergeScreens::add<merge_screen::OrderBar>(
        [](const merge_screen::OrderBar& bar) { return MergeOrderLayer::create(bar.page, bar.scale); });
    clearBoard();
    MergeOrderManager* orders = merge()->getOrderManager();
    if (orders->getOrderDatas().empty()) orders->checkNewOrders();
    ASSERT_FALSE(orders->getOrderDatas().empty());
    MergeOrderData* order = orders->getOrderDatas().front();
    const int orderID = order->getOrderID();
    // Sums the cash rewards alone; with none the sum stays 0 and the comparisons below still hold.
    int cashReward = 0;
    for (const auto& reward : order->getOrderRewards()) {
        if (reward->getRewardType() == OrderRewardType::Cash) cashReward += reward->getRewardCount();
    }
    int col = 0;
    // The wanted items go side by side into row 8 from column 0, before the scene is shown, so the
    // card can be submitted from the start. Afterwards col is also the number of tiles to check.
    for (const auto& wanted : order->getOrderItems()) {
        put(std::to_string(wanted->getItemID()) + "|" + std::to_string(wanted->getItemLevel()), 8, col++);
    }
    showScene();
    MergeOrderPanel* card = scene_->getOrderLayer()->getOrderPanel(orderID);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->canSubmitOrder());
    const int cash = merge()->getCashData()->getNumReal();
    player::tap(card->getCompleteMenuItemPosition());
    // A tenth of a second is all the payment gets: the data must change at once and not wait for
    // the animation.
    player::wait(0.1);
    EXPECT_EQ(merge()->getCashData()->getNumReal(), cash + cashReward);
    for (int taken = 0; taken < col; ++taken) EXPECT_EQ(itemAt(8, taken), "") << taken;
    player::wait(2);

    // These point into the scene that relaunch() does away with, so they are cleared first.
    board_ = nullptr;
    scene_ = nullptr;
    screen_ = nullptr;
    relaunch();
    EXPECT_EQ(merge()->getCashData()->getNumReal(), cash + cashReward);
    // Other orders may be open by now; only the one handed in must not come back.
    for (const auto& open : merge()->getOrderManager()->getOrderDatas()) EXPECT_NE(open->getOrderID(), orderID);
}

TEST_F(MergeSceneTest, AnItemDroppedOnTheInventoryButtonIsPutAway) {
    reachTownLevel(MergeConstant::kInventoryUnlockLevel);
    clearBoard();
    put("1046|4", 2, 2);
    put("1046|3|6_1", 3, 3);
    showScene();
    MergeInventoryItem* button = scene_->getInventoryItem();
    ASSERT_TRUE(button->isVisible());
    // Worked out once in world coordinates and used as the end of both drags.
    const Vec2 target = button->toWorld(button->center());
    player::drag(tileCenter(2, 2), target, 0.4, 0.05);
    settle();
    EXPECT_EQ(itemAt(2, 2), "");
    EXPECT_EQ(merge()->getInventoryData()->getItemCount(1046, 4), 1);
    // A locked item cannot be put away, and goes back to its tile.
    player::drag(tileCenter(3, 3), target, 0.4, 0.05);
    settle();
    // itemAt() leaves out the lock, so the locked level 3 item reads simply "1046_3".
    EXPECT_EQ(itemAt(3, 3), "1046_3");
}

}  // namespace
}  // namespace plumvale
