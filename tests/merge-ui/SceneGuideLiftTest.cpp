/*
 * Plays the merge screen with its real tutorial, order bar and inventory layers. A test marks
 * earlier tutorials as finished and lays out levels, items and cash before showScene, so that the
 * scene finds the state it should react to. From there simulated taps, drags or direct calls carry
 * the tutorial on. Whether a node is lifted is read from its ancestors: under the guide layer
 * while lifted, under its own menu once it is home. One test also relaunches the game between two
 * steps, and the last takes pictures of ten tutorials in four languages.
 */
#include "core/text/Format.h"
#include "engine/scene/Stage.h"
#include "host/player/Player.h"
#include "hub/top/MainTopCommonPanel.h"
#include "hub/top/TopBarButtons.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/inventory/MergeInventoryAlert.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge-ui/scene/MergeInventoryItem.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideData.h"
#include "merge/guide/MergeGuideManager.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/widgets/UIPanel.h"

// The merge screen's side of its tutorials: what a step lifts above the shadow goes home when the player taps it, or
// when the tutorial ends first, and the tap then does what it always does.

namespace plumvale {
namespace {

// In merge cash. One test grants this less what an order will pay, another grants it in full.
constexpr int kBakeryFirstStep = 10;

class SceneGuideLiftTest : public MergeSceneFixture {
protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        // The scene asks for its screens by type of request, and these factories answer with the
        // real layers. They have to be registered before a test calls showScene.
        MergeScreens::add<merge_screen::Guide>(
            [](const merge_screen::Guide& guide) { return MergeGuideLayer::create(guide.data, guide.scale); });
        MergeScreens::add<merge_screen::OrderBar>(
            [](const merge_screen::OrderBar& bar) { return MergeOrderLayer::create(bar.page, bar.scale); });
        MergeScreens::add<merge_screen::Inventory>(
            [](const merge_screen::Inventory& request) { return MergeInventoryAlert::create(request.guideID); });
        // Leaves the board to the items that a test puts there, so that no other tile can be
        // merged or selected by chance.
        clearBoard();
    }

    // Marks tutorials as done without playing them. Called before showScene, it keeps them from
    // starting ahead of the one under test.
    static void finish(std::initializer_list<MergeGuideID> guides) {
        for (const MergeGuideID id : guides) MergeGuideManager::sharedInstance()->didFinishGuide(id);
    }

    // MergeGuideID::None means that no guide layer is up.
    MergeGuideID running() const {
        return scene_->getGuideLayer() ? scene_->getGuideLayer()->getGuideData()->getGuideID() : MergeGuideID::None;
    }

    // Climbs from the node to the root, so a node nested deep in a lifted panel counts too.
    // Without a guide layer the answer is false: the loop ends before `node` is null and could
    // equal it.
    bool isLifted(const Node* node) const {
        for (; node; node = node->getParent()) {
            if (node == scene_->getGuideLayer()) return true;
        }
        return false;
    }

    /// The first node of that kind within `root`, or null.
    template <class T>
    static T* findIn(Node* root) {
        if (auto* found = dynamic_cast<T*>(root)) return found;
        // Depth first: a match deep inside an early child is found before one that is a later
        // direct child.
        for (Node* child : root->getChildren()) {
            if (T* found = findIn<T>(child)) return found;
        }
        return nullptr;
    }
    // Searches the scene anew on each call, as the dialog appears some time after the tap that
    // opens it. Until then the result is null, which is what the tests wait on.
    MergeInventoryAlert* openInventory() const { return findIn<MergeInventoryAlert>(scene_); }

    /// The inventory's tutorial of finished producers, from town level 30; the chain's earlier ones are done.
    MergeInventoryItem* showProducersGuide() {
        // The level unlocks the tutorial and the finished ones clear the way to it, so both come
        // before the scene is shown.
        reachTownLevel(MergeConstant::kProduceInventoryUnlockLevel);
        finish({MergeGuideID::FirstMerges, MergeGuideID::Store, MergeGuideID::EnergyBoostButton});
        showScene();
        return scene_->getInventoryItem();
    }
};

TEST_F(SceneGuideLiftTest, ALiftedButtonTappedGoesHomeAndOpensTheInventoryWithTheTutorialThatFollows) {
    showProducersGuide();
    const Retained<MergeInventoryItem> button = scene_->getInventoryItem();
    ASSERT_EQ(running(), MergeGuideID::ProduceInventoryButton);
    ASSERT_TRUE(isLifted(button));
    // Noted in world coordinates while the button is lifted. Its parent changes with the tap, so
    // its local position before and after could not be compared.
    const Vec2 onScreen = button->toWorld(button->center());

    player::tap(onScreen);
    EXPECT_FALSE(scene_->isGuiding());
    EXPECT_FALSE(isLifted(button));
    EXPECT_EQ(button->getParent(), scene_->getBottomUIPanel()->getMenu());
    // Changing parents must not make the button jump: it may move by less than one unit on the
    // screen and must not keep a scale from the lift.
    EXPECT_LT((button->toWorld(button->center()) - onScreen).length(), 1);
    EXPECT_FLOAT_EQ(button->getOriginalScale(), 1);
    EXPECT_TRUE(MergeGuideManager::sharedInstance()->isGuideFinished(MergeGuideID::ProduceInventoryButton));
    // The inventory runs the tutorial of its shelf once it is up.
    ASSERT_TRUE(player::waitUntil([this] { return openInventory() != nullptr; }, 1));
    MergeInventoryAlert* inventory = openInventory();
    // The dialog and its tutorial come one after the other, so each has its own wait.
    ASSERT_TRUE(player::waitUntil([inventory] { return findIn<MergeGuideLayer>(inventory) != nullptr; }, 3));
    EXPECT_EQ(findIn<MergeGuideLayer>(inventory)->getGuideData()->getGuideID(), MergeGuideID::ProduceInventoryDialog);
}

// Here endGuide takes the place of the tap. The button is a child of the guide layer at this
// moment, so a layer that left the stage first would take the button along.
TEST_F(SceneGuideLiftTest, ATutorialThatEndsWhileItLiftsAButtonPutsItBackFirst) {
    MergeInventoryItem* button = showProducersGuide();
    // Keeps the button alive even if it were dropped from the stage, so that the checks below fail
    // cleanly instead of reading a destroyed node.
    const Retained<MergeInventoryItem> kept = button;
    ASSERT_TRUE(isLifted(button));
    scene_->getGuideLayer()->endGuide();
    EXPECT_FALSE(scene_->isGuiding());
    EXPECT_TRUE(button->isOnStage());
    EXPECT_EQ(button->getParent(), scene_->getBottomUIPanel()->getMenu());
    EXPECT_FLOAT_EQ(button->getOriginalScale(), 1);
    // And it works as before.
    player::tap(*button);
    EXPECT_TRUE(player::waitUntil([this] { return openInventory() != nullptr; }, 2));
}

// The running step has lifted the inventory button, so a request for the shop button must be
// turned down with false and leave the tutorial running.
TEST_F(SceneGuideLiftTest, AButtonThatWasNotLiftedDoesNothingDuringATutorial) {
    showProducersGuide();
    ASSERT_TRUE(scene_->isGuiding());
    EXPECT_FALSE(scene_->onClearMaskElement(MergeGameLayer::GuideElement::ShopButton,
                                            scene_->getTopCommonPanel()->getMainShopItem()));
    EXPECT_TRUE(scene_->isGuiding());
}

TEST_F(SceneGuideLiftTest, TheFirstHandInThatPaysForTheBakeryLiftsTheBuildingPanelUntilItIsTapped) {
    finish({MergeGuideID::FirstMerges});
    MergeOrderManager* orders = merge()->getOrderManager();
    if (orders->getOrderDatas().empty()) orders->checkNewOrders();
    MergeOrderData* order = orders->getOrderDatas().front();
    int col = 0;
    // Puts each item that the order wants on the bottom row, side by side from column 0, in the
    // form "id|level". With all of them on the board the order can be handed in.
    for (const auto& wanted : order->getOrderItems()) {
        put(std::to_string(wanted->getItemID()) + "|" + std::to_string(wanted->getItemLevel()), 8, col++);
    }
    // The bakery's first step costs 10 cash: the order pays the last of it.
    int paid = 0;
    for (const auto& reward : order->getOrderRewards()) {
        if (reward->getRewardType() == OrderRewardType::Cash) paid += reward->getRewardCount();
    }
    // Keeps the grant below above zero. An order that pays 4 gets 6 granted in advance, and only
    // its hand-in makes up the 10.
    ASSERT_LT(paid, kBakeryFirstStep);
    merge()->getCashData()->reward(kBakeryFirstStep - paid, true);
    showScene();
    // No tutorial may run before the hand-in; otherwise the one found afterwards would not prove
    // that the hand-in started it.
    ASSERT_FALSE(scene_->isGuiding());
    MergeOrderPanel* card = scene_->getOrderLayer()->getOrderPanel(order->getOrderID());
    ASSERT_TRUE(card && card->canSubmitOrder());
    player::tap(card->getCompleteMenuItemPosition());
    player::wait(0.1);
    ASSERT_EQ(running(), MergeGuideID::FirstBuilding);

    MergeBuildingPanel* panel = scene_->getOrderLayer()->getBuildingPanel();
    ASSERT_TRUE(isLifted(panel));
    // The position is read only after this wait, because the comparison after the tap allows less
    // than one unit of movement.
    player::wait(2);
    const Vec2 onScreen = panel->toWorld(panel->center());
    player::tap(onScreen);
    EXPECT_FALSE(scene_->isGuiding());
    EXPECT_EQ(panel->getParent(), scene_->getOrderLayer()->getMenu());
    EXPECT_LT((panel->toWorld(panel->center()) - onScreen).length(), 1);
    EXPECT_FLOAT_EQ(panel->getOriginalScale(), 1);
    EXPECT_TRUE(MergeGuideManager::sharedInstance()->isGuideFinished(MergeGuideID::FirstBuilding));
}

// The tutorial of the waiting items is marked as finished too, since it would otherwise run first
// and lift the panel that is tapped here. The scissors' own tutorial starts only once they lie on
// the board.
TEST_F(SceneGuideLiftTest, ScissorsTakenFromTheWaitingItemsAreSelectedAndExplained) {
    finish({MergeGuideID::FirstMerges, MergeGuideID::TempInventory});
    merge()->getTempInventoryData()->addItem(item_id::kScissors, 1, 1);
    showScene();
    ASSERT_FALSE(scene_->isGuiding());
    MergeTempInventoryPanel* waiting = scene_->getOrderLayer()->getTempInventoryPanel();
    ASSERT_TRUE(waiting && waiting->isVisible());
    player::tap(waiting->toWorld(waiting->center()));
    // The item has to arrive on its tile before it can be selected and explained.
    settle();
    ASSERT_EQ(running(), MergeGuideID::Scissors);
    MergeItemData* selected = merge()->getTilePageData()->getSelectedItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->getItemID(), item_id::kScissors);
    const MergeGuideLayer::StepAsk ask = scene_->getGuideLayer()->getStepAsk();
    // This step has no target of its own: a tap anywhere ends it, so the test uses the middle of
    // the screen.
    EXPECT_TRUE(ask.anyTap);
    player::tap(screen_->center());
    player::wait(1);
    EXPECT_FALSE(scene_->isGuiding());
    EXPECT_TRUE(MergeGuideManager::sharedInstance()->isGuideFinished(MergeGuideID::Scissors));
}

// Unlike in the scissors test, TempInventory is not marked as finished, so one waiting item is
// enough to start it with the scene. Its first step accepts only the lifted panel, its second a
// tap anywhere.
TEST_F(SceneGuideLiftTest, TheWaitingItemsTutorialBringsOneOntoTheBoardThenLetsTheBoardGo) {
    finish({MergeGuideID::FirstMerges});
    merge()->getTempInventoryData()->addItem(1046, 3, 1);
    showScene();
    ASSERT_EQ(running(), MergeGuideID::TempInventory);
    MergeTempInventoryPanel* waiting = scene_->getOrderLayer()->getTempInventoryPanel();
    ASSERT_TRUE(isLifted(waiting));
    // Nothing else takes a tap meanwhile.
    player::tap(*scene_->getInventoryItem());
    EXPECT_EQ(running(), MergeGuideID::TempInventory);

    player::tap(waiting->toWorld(waiting->center()));
    settle();
    EXPECT_EQ(waiting->getParent(), scene_->getOrderLayer()->getMenu());
    EXPECT_TRUE(merge()->getTempInventoryData()->isEmpty());
    // The panel is home and the queue empty, yet the tutorial still runs: its second step waits
    // for this tap.
    ASSERT_TRUE(scene_->getGuideLayer()->getStepAsk().anyTap);
    player::tap(screen_->center());
    player::wait(1);
    EXPECT_FALSE(scene_->isGuiding());
    // The board was held back during the tutorial and must take taps again after it.
    EXPECT_TRUE(scene_->isLayerEnabled());
}

/// Whether the game ends after the whole tool's collection, before the inventory's step: the next launch goes on there.
class WholeToolGuideTest : public SceneGuideLiftTest, public testing::WithParamInterface<bool> {};

TEST_P(WholeToolGuideTest, AWholeToolIsCollectedAndTheInventoryButtonLeadsToWhereItWent) {
    reachTownLevel(MergeConstant::kInventoryUnlockLevel);
    finish({MergeGuideID::FirstMerges});
    put("101|4", 5, 5);
    put("101|4", 5, 6);
    showScene();
    // Neither the level nor the two unmerged parts start a tutorial; the merge below does.
    ASSERT_FALSE(scene_->isGuiding());
    // Dragging one level 4 part onto the other makes the whole tool on (5, 5), where the next tap
    // collects it.
    dragTile(5, 6, 5, 5);
    settle();
    ASSERT_EQ(running(), MergeGuideID::WholeTool);
    tapTile(5, 5);
    settle();
    EXPECT_EQ(itemAt(5, 5), "");
    EXPECT_EQ(merge()->getInventoryData()->getToolCount(101), 1);
    if (GetParam()) {
        // The relaunch discards the screen, so the fixture's pointers into it are cleared first.
        // showScene fills them again.
        scene_ = nullptr;
        board_ = nullptr;
        screen_ = nullptr;
        relaunch();
        ASSERT_EQ(merge()->getInventoryData()->getToolCount(101), 1);
        showScene();
        // The collected tool is no longer on the board, so the tutorial has to resume from the
        // saved state at its inventory step. From here on both variants share the same checks.
        ASSERT_EQ(running(), MergeGuideID::WholeTool);
    }
    // Gives the step time to lift the button before its ancestors are checked.
    player::wait(1);
    MergeInventoryItem* button = scene_->getInventoryItem();
    ASSERT_TRUE(isLifted(button));
    player::tap(*button);
    EXPECT_FALSE(scene_->isGuiding());
    ASSERT_TRUE(player::waitUntil([this] { return openInventory() != nullptr; }, 1));
    MergeInventoryAlert* inventory = openInventory();
    ASSERT_TRUE(player::waitUntil([inventory] { return inventory->getGuideLayer() != nullptr; }, 3));
    EXPECT_EQ(inventory->getGuideLayer()->getGuideData()->getGuideID(), MergeGuideID::ToolsInventory);
}

// testing::Bool() yields false and true, and the lambda turns them into readable name endings,
// "Never" for false. GoogleTest requires these endings to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Ended, WholeToolGuideTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "ByAKillAfterTheCollection" : "Never";
});

/// Each of the screen's tutorials, started on a board that gives every step its target, in four languages.
TEST_F(SceneGuideLiftTest, TheLaterTutorialsLook) {
    using enum MergeGuideID;
    reachTownLevel(MergeConstant::kProduceInventoryUnlockLevel);
    // These are out of the way so that the scene does not open with one of them; showGuideLayer
    // then picks the tutorial for each picture.
    finish({FirstMerges, FirstBuilding, TempInventory, Store, EnergyBoostButton, ProduceInventoryButton});
    // The positions of the tool, the scissors, the rainbow and the choice item are repeated in
    // `looks` below and must be changed together with it. The waiting items and the cash serve the
    // steps that point at panels instead of tiles.
    put("518|1", 4, 3);
    put("1046|2", 6, 1);
    put("101|5", 5, 5);
    put(std::to_string(item_id::kScissors) + "|1", 6, 4);
    put(std::to_string(item_id::kRainbow) + "|1", 3, 4);
    put(std::to_string(item_id::kBasicChoice) + "|1", 7, 2);
    merge()->getTempInventoryData()->addItem(1046, 3, 2);
    merge()->getCashData()->reward(kBakeryFirstStep, true);
    struct Look {
        MergeGuideID guide;
        /// The tile of the item that the step is about, if any.
        int row = -1;
        int col = -1;
    };
    // Entries without a tile keep row -1, which skips the selection in the callback.
    const Look looks[] = {
        {FirstBuilding},   {TempInventory},          {Inventory},     {Store},          {EnergyBoostButton},
        {WholeTool, 5, 5}, {ProduceInventoryButton}, {Rainbow, 3, 4}, {Scissors, 6, 4}, {Choice, 7, 2}};
    for (const VTLanguageType language :
         {VTLanguageType::English, VTLanguageType::German, VTLanguageType::Thai, VTLanguageType::Hindi}) {
        setLanguage(language);
        for (const Look& look : looks) {
            // Names the tutorial in any failure from inside the callback, where the loop's
            // position would not be visible.
            SCOPED_TRACE(static_cast<int>(look.guide));
            // The name joins the tutorial's number and the language code, so the 10 tutorials in 4
            // languages give 40 distinct names and no picture replaces another.
            shootAtEveryShape(util::Format("merge-guide-{0}-{1}", static_cast<int>(look.guide),
                                           VTLanguageManager::getLanguageCode(language)),
                              [this, &look] {
                                  showScene();
                                  // Selected before the tutorial is shown, because the step speaks
                                  // about the selected item.
                                  if (look.row >= 0) board_->selectItemNode(node(look.row, look.col));
                                  scene_->showGuideLayer(MergeGuideData::createWithID(look.guide));
                                  // The text has typed itself out and the hand stands on its target.
                                  player::wait(2.3);
                                  // Checked after the wait: a tutorial that had ended by itself
                                  // would leave a picture without it.
                                  EXPECT_EQ(running(), look.guide);
                              });
        }
    }
}

}  // namespace
}  // namespace plumvale
