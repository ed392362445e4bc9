/*
 * Drives the inventory dialog with simulated touches and checks the outcome both on screen and in
 * the merge data. A tap on a stored item moves it from its slot to the first empty board tile, and
 * a producer goes the same way from a shelf of its own. Data is prepared before the dialog opens,
 * and a slot's square is looked up among the nodes on show at each use. The closing tests only
 * take pictures and check that the tutorials appear.
 */
#include "merge-ui/inventory/MergeInventoryAlert.h"

#include "MergeDialogTest.h"
#include "core/text/Format.h"
#include "engine/input/Input.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/inventory/MergeInventoryCells.h"
#include "merge-ui/inventory/MergeInventoryNodes.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideManager.h"
#include "merge/items/MergeItemData.h"
#include "merge/storage/MergeInventoryData.h"
#include "merge/storage/MergeTilePageData.h"
#include "store/coins/CoinStoreAlert.h"
#include "support/Reading.h"
#include "support/UiTest.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {
namespace {

constexpr ItemID kChain = 1001;

class MergeInventoryTest : public UiTest {
protected:
    // Level 5 keeps the producer shelf out of the dialog, since it needs level 30; tests about the
    // shelf raise the level themselves.
    void SetUp() override {
        UiTest::SetUp();
        reachTownLevel(5);
    }

    // Asked anew at each call, so it can be used after relaunch() without holding a pointer to the
    // earlier data.
    static MergeInventoryData* inventory() { return DataManager::currentMergeData()->getInventoryData(); }
    static MergeTilePageData* page() { return DataManager::currentMergeData()->getTilePageData(); }
    // Slots fill in the order of the list: store({1, 2, 3}) leaves level 2 in slot 1. A failed
    // push ends only this helper, not the test that called it.
    static void store(std::initializer_list<ItemLevel> levels) {
        for (const ItemLevel level : levels) ASSERT_TRUE(inventory()->pushItem(MergeItemData::create(kChain, level)));
    }
    static void fillBoard() {
        // Ends only because each placed item occupies its tile, so the next call yields another
        // one, and null once the board is full.
        while (MergeTilePos* tile = page()->getEmptyTilePos()) {
            MergeItemData* item = MergeItemData::create(kChain, 1);
            // setItemData() is given no tile, so the item must carry its position before it is
            // handed over.
            item->setPos(tile->getRow(), tile->getCol());
            page()->setItemData(item);
        }
    }

    MergeInventoryAlert* openInventory() {
        dialog_ = open(MergeInventoryAlert::create());
        player::wait(0.5);
        return dialog_;
    }
    /// The square of a slot, among the rows in sight.
    MergeInventoryItemNode* slotNode(int slot) const {
        for (MergeInventoryItemNode* node : player::findAll<MergeInventoryItemNode>()) {
            if (node->getSlot() == slot) return node;
        }
        // Null when the slot's square is not on show. The tests dereference the result unchecked,
        // so ask only for slots known to be in sight, such as 0 to 7.
        return nullptr;
    }

    Retained<MergeInventoryAlert> dialog_;
};

TEST_F(MergeInventoryTest, AnItemTakenOutLandsOnTheFirstFreeTileAndTheOthersKeepTheirSlots) {
    store({1, 2, 3});
    // The target tile is noted before the tap; afterwards it is occupied and getEmptyTilePos()
    // would name another.
    const MergeTilePos* first = page()->getEmptyTilePos();
    const int row = first->getRow(), col = first->getCol();
    openInventory();

    player::tap(*slotNode(1)->getItemButton());
    MergeItemData* onBoard = page()->getItemData(row, col);
    ASSERT_NE(onBoard, nullptr);
    EXPECT_EQ(onBoard->getItemLevel(), 2);
    EXPECT_EQ(inventory()->getItemDatas().size(), 2u);
    EXPECT_EQ(inventory()->getPopItemDatas().size(), 1u) << "for the board to fly in";
    // The data is down to two items, yet the square of slot 2 still shows level 3: the open dialog
    // leaves a gap at slot 1 instead of moving the others up.
    EXPECT_FALSE(slotNode(1)->getItemButton()->isVisible());
    EXPECT_EQ(slotNode(2)->getItemLevel(), 3) << "until the dialog is opened again";
}

TEST_F(MergeInventoryTest, OnAFullBoardTheItemStaysAndTheTipRises) {
    store({4});
    fillBoard();
    openInventory();
    player::tap(*slotNode(0)->getItemButton());
    // With no empty tile the tap must change nothing: the item stays in the data, its button stays
    // visible, and only the tip appears.
    EXPECT_EQ(inventory()->getItemDatas().size(), 1u);
    EXPECT_NE(player::find(mergeText("MergeTip.BoardFull")), nullptr);
    EXPECT_TRUE(slotNode(0)->getItemButton()->isVisible());
}

TEST_F(MergeInventoryTest, ATouchIsATapOnlyIfItStartsOnTheButtonAndStaysThere) {
    store({1});
    openInventory();
    MenuItemSpriteExt* button = slotNode(0)->getItemButton();
    // The two points lie 2 units either side of the button's left edge. Moving between them covers
    // 4 units, too little for a drag, while the 6 units used further down are enough.
    const Rect box = button->getWorldBox();
    const Vec2 beside{box.left() - 2, box.center().y};
    const Vec2 inside{box.left() + 2, box.center().y};

    // Onto the button from beside it.
    Input::touchDown(1, beside);
    Input::touchMove(1, inside);
    Input::touchUp(1, inside);
    // Gives a wrongly accepted tap time to take effect before the count is read.
    player::wait(0.2);
    EXPECT_EQ(inventory()->getItemDatas().size(), 1u) << "a touch that started beside the button";

    // Off the button, by less than a drag.
    Input::touchDown(1, inside);
    Input::touchMove(1, beside);
    Input::touchUp(1, beside);
    player::wait(0.2);
    EXPECT_EQ(inventory()->getItemDatas().size(), 1u) << "a touch that left the button";

    // A drag across it.
    Input::touchDown(1, inside);
    Input::touchMove(1, inside + Vec2(0, 6));
    // The finger returns to where it began, so its start and end alone would pass for a tap; the 6
    // units travelled in between must still rule it out.
    Input::touchMove(1, inside);
    Input::touchUp(1, inside);
    player::wait(0.2);
    EXPECT_EQ(inventory()->getItemDatas().size(), 1u) << "a drag";

    // The same point without any movement comes last, which shows that the refusals above were due
    // to the movement and not to a dead button.
    Input::touchDown(1, inside);
    Input::touchUp(1, inside);
    player::wait(0.2);
    EXPECT_TRUE(inventory()->getItemDatas().empty()) << "a tap";
}

TEST_F(MergeInventoryTest, SlotSevenCostsFiveHundredCoinsAndSlotEightAThousand) {
    // Enough for the first slot but not for both: 1200 - 500 leaves 700, short of the 1000 asked
    // next.
    setCoins(1200);
    openInventory();
    // Slots count from 0, so a capacity of 6 opens slots 0 to 5 and slotNode(6) is the seventh,
    // the one on offer.
    ASSERT_EQ(inventory()->getCapacity(), 6);
    EXPECT_EQ(textOf(slotNode(6)), mergeText("ItemInventory.NewSlot") + " 500");
    // Only the next slot can be bought; a missing button and a hidden one both count as no offer.
    EXPECT_FALSE(slotNode(7)->getUnlockButton() && slotNode(7)->getUnlockButton()->isVisible());

    player::tap(*slotNode(6)->getUnlockButton());
    EXPECT_EQ(inventory()->getCapacity(), 7);
    EXPECT_EQ(user()->getCoinCount(), 700);
    EXPECT_EQ(textOf(slotNode(7)), mergeText("ItemInventory.NewSlot") + " 1000");

    player::tap(*slotNode(7)->getUnlockButton());
    player::wait(1);
    EXPECT_NE(player::find<CoinStoreAlert>(), nullptr);
    EXPECT_EQ(inventory()->getCapacity(), 7);
    EXPECT_EQ(user()->getCoinCount(), 700);

    relaunch();
    EXPECT_EQ(inventory()->getCapacity(), 7) << "a slot is saved at once";
}

TEST_F(MergeInventoryTest, TheProducerShelfOpensAtTownLevelThirtyAndExpandsWhenPulled) {
    openInventory();
    EXPECT_EQ(dialog_->getProduceListStatus(), MergeInventoryAlert::ProduceListStatus::None);
    EXPECT_EQ(dialog_->getItemRowOffset(), 0);
    EXPECT_EQ(dialog_->getRows().size(), 8u) << "the fewest rows of slots";
    // The first dialog is closed before the level rises, so the shelf is judged on a newly made
    // one.
    dialog_->dismiss(false);
    player::wait(0.5);

    reachTownLevel(30);
    openInventory();
    ASSERT_EQ(dialog_->getProduceListStatus(), MergeInventoryAlert::ProduceListStatus::Collapsed);
    // The offset is the number of rows above the item rows: 0 without the shelf, 2 with it
    // collapsed, more when expanded.
    EXPECT_EQ(dialog_->getItemRowOffset(), 2);
    // Places 10 and on open later: the row of place 10 shows, from place 9.
    auto* shelf = player::find<MergeInventoryProduceCell>();
    ASSERT_NE(shelf, nullptr);
    // Node 0 is place 9, already open, and node 1 is place 10, still locked.
    EXPECT_FALSE(shelf->getNode(0)->isLocked());
    EXPECT_TRUE(shelf->getNode(1)->isLocked());

    VTTableLayer* table = dialog_->getTableLayer();
    // The pull starts 10 units below the table's top edge, in the middle of its width. Heights
    // grow upwards, so subtracting 150 from y drags down.
    const Vec2 top = table->toWorld({table->getContentSize().width / 2, table->getContentSize().height - 10});
    player::drag(top, top - Vec2(0, 150), 0.6, 0.1);
    player::wait(1);
    EXPECT_EQ(dialog_->getProduceListStatus(), MergeInventoryAlert::ProduceListStatus::Expanded);
    EXPECT_GT(dialog_->getItemRowOffset(), 2);
}

TEST_F(MergeInventoryTest, AStoredProducerGoesBackOntoTheBoardFromItsShelf) {
    reachTownLevel(30);
    // Collapsed, the shelf shows the row of place 10, the first still locked: places 9 to 12.
    const ItemID producer = MergeConfig::shareInstance()->getInventoryItemID(9);
    inventory()->pushProduceItem(
        MergeItemData::create(producer, MergeConfig::shareInstance()->getItemMaxLevel(producer)));
    const MergeTilePos* first = page()->getEmptyTilePos();
    const int row = first->getRow(), col = first->getCol();
    openInventory();
    auto* shelf = player::find<MergeInventoryProduceCell>();
    ASSERT_NE(shelf, nullptr);
    // The collapsed row begins at place 9, so node 0 is the place of the producer stored above.
    MergeInventoryProduceNode* place = shelf->getNode(0);
    ASSERT_TRUE(place->getItemButton()->isEnabled());

    player::tap(*place->getItemButton());
    ASSERT_NE(page()->getItemData(row, col), nullptr);
    EXPECT_EQ(page()->getItemData(row, col)->getItemID(), producer);
    EXPECT_FALSE(inventory()->checkProduceItem(producer));
    EXPECT_FALSE(place->getItemButton()->isEnabled()) << "its place stays, empty";
}

TEST_F(MergeInventoryTest, Looks) {
    store({1, 3, 5});
    shootAtEveryShape("merge-inventory", [this] { open(MergeInventoryAlert::create()); });
    reachTownLevel(30);
    const ItemID producer = MergeConfig::shareInstance()->getInventoryItemID(2);
    inventory()->pushProduceItem(
        MergeItemData::create(producer, MergeConfig::shareInstance()->getItemMaxLevel(producer)));
    shootAtEveryShape("merge-inventory-shelf", [this] { open(MergeInventoryAlert::create()); });
    dialog_ = open(MergeInventoryAlert::create());
    // Sets the state directly, so the picture does not depend on a drag.
    dialog_->updateProduceListStatus(MergeInventoryAlert::ProduceListStatus::Expanded);
    player::wait(0.5);
    shoot("merge-inventory-expanded");
}

/// The tutorials that the inventory runs when the board's lead into it: of whole tools, and of the producers' shelf.
TEST_F(MergeInventoryTest, ItsTutorialsLook) {
    // Without a maker the request for a guide yields null, and the check for a guide layer below
    // would fail.
    MergeScreens::add<merge_screen::Guide>(
        [](const merge_screen::Guide& guide) { return MergeGuideLayer::create(guide.data, guide.scale); });
    reachTownLevel(30);
    MergeGuideManager::sharedInstance()->didFinishGuide(MergeGuideID::WholeTool);
    store({1, 3});
    // Lives outside the callback, so that each run can remove the dialog of the run before it.
    Retained<MergeInventoryAlert> shown;
    for (const VTLanguageType language :
         {VTLanguageType::English, VTLanguageType::German, VTLanguageType::Thai, VTLanguageType::Hindi}) {
        setLanguage(language);
        for (const MergeGuideID guide : {MergeGuideID::ToolsInventory, MergeGuideID::ProduceInventoryDialog}) {
            // The guide's number and the language code both go into the name, which keeps the
            // eight sets of pictures apart.
            shootAtEveryShape(util::Format("merge-inventory-guide-{0}-{1}", static_cast<int>(guide),
                                           VTLanguageManager::getLanguageCode(language)),
                              [this, guide, &shown] {
                                  if (shown) shown->removeFromParent();
                                  shown = MergeInventoryAlert::create(guide);
                                  shown->showInNode(screen_);
                                  player::wait(2.5);
                                  EXPECT_TRUE(shown->getGuideLayer()) << static_cast<int>(guide);
                              });
        }
    }
}

}  // namespace
}  // namespace plumvale
