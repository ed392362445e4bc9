/*
 * Drives the orders bar through whole sequences: cards moving as their items come and go, a
 * hand-in that holds the bar busy, side panels pushing the cards along, and waiting items dropping
 * onto the board. Each test sets up the game's data, builds the bar with showBar(), changes the
 * board or the data, and then reads where things stand. Changes made straight on the page or the
 * data stay unseen until one of the bar's update methods runs, so the order of these calls
 * matters. The timed checks come in pairs, one just before a motion should end and one just after.
 */
#include "core/time/VTDate.h"
#include "merge-ui/OrderBarTest.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "merge-ui/orders/MergeOrderContainer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "town/TownData.h"
#include "ui/layout/Units.h"

namespace plumvale {
namespace {

class OrderBarFlowTest : public OrderBarTest {
protected:
    void SetUp() override {
        OrderBarTest::SetUp();
        clearBoard();
        // The order that a new player starts with, which the bar would open.
        orders()->checkNewOrders();
        // Opening the starting order here puts it ahead of the orders that the tests add, so it is
        // the leftmost card until another one becomes ready.
        firstOrder_ = orders()->getOrderDatas().front()->getOrderID();
    }

    float scrolled() const { return bar_->getOrderContainer()->getContentOffset().x; }

    /// The panels' types from the left, and where the first card begins, in units.
    std::pair<std::vector<MergeLiveOpsPanelType>, float> sidePanels() const {
        // Pairs sort by their first member, so putting x first orders the panels by where they
        // stand, whatever the order of the list below. A type without a panel yields null and is
        // left out.
        std::vector<std::pair<float, MergeLiveOpsPanelType>> shown;
        for (MergeLiveOpsPanelType type : {MergeLiveOpsPanelType::Building, MergeLiveOpsPanelType::TempInventory,
                                           MergeLiveOpsPanelType::PinataParty}) {
            if (const MergeLiveOpsPanel* panel = bar_->getLiveOpsPanel(type))
                shown.emplace_back(panel->getPosition().x, type);
        }
        std::ranges::sort(shown);
        std::vector<MergeLiveOpsPanelType> types;
        for (const auto& [x, type] : shown) types.push_back(type);
        // With no side panel the first card stands at 270, so taking that off leaves the room that
        // the panels use: 0 for none, 620 for two of 310.
        return {types, inUnits(bar_->getOrderPanelPositionX(0)) - 270};
    }

    int firstOrder_ = 0;
};

TEST_F(OrderBarFlowTest, ReadyCardsComeFirstAndTheStripScrollsToTheLastToArrive) {
    const int a = openOrder({{1046, 1}})->getOrderID();
    const int b = openOrder({{1047, 1}})->getOrderID();
    const int c = openOrder({{1001, 1}})->getOrderID();
    const int d = openOrder({{1002, 1}})->getOrderID();
    showBar();
    EXPECT_EQ(cardsFromTheLeft(), (std::vector{firstOrder_, a, b, c, d}));
    putOnBoard(1046, 1);
    EXPECT_EQ(cardsFromTheLeft(), (std::vector{a, firstOrder_, b, c, d}));
    EXPECT_EQ(scrolled(), 0) << "the card is in sight";

    // Two that become ready together keep their order behind the front.
    for (const auto& [id, col] : {std::pair(1002, 1), std::pair(1047, 2)}) {
        // Set straight on the page, because putOnBoard() would update the bar after each item and
        // the two would not become ready together. Item 1002 goes in first, yet b still comes
        // before d: the cards keep their earlier order, not that of the items' arrival.
        MergeItemData* item = MergeItemData::create(id, 1);
        item->setPos(0, col);
        page()->setItemData(item);
    }
    bar_->updateOrderStatus();
    EXPECT_EQ(cardsFromTheLeft(), (std::vector{a, b, d, firstOrder_, c}));
    EXPECT_EQ(scrolled(), 0) << "the scroll takes half a second at least";
    player::wait(0.45);
    // This offset would put the card in the middle of the bar. The strip cannot scroll past its
    // own end, so the check below takes the larger of the two negative offsets: in a bar of 1000
    // with a strip of 1500, a card at 1200 asks for -700 but gets -500.
    const float target = bar_->width() / 2 - cardOf(orders()->getOrderDatas().back())->getPosition().x;
    EXPECT_NE(scrolled(), target);
    player::wait(0.6);
    EXPECT_NEAR(scrolled(), std::max(target, bar_->width() - bar_->getOrderContainer()->getScrollSize().width), 0.5);

    // One that is no longer ready leads those that wait.
    takeOffBoard(1047, 1);
    // The row before was a, b, d, first, c. Splitting it into ready and waiting without other
    // changes gives a, d and then b, first, c; starting again from the order of opening would put
    // the first order ahead of b.
    EXPECT_EQ(cardsFromTheLeft(), (std::vector{a, d, b, firstOrder_, c}));
}

TEST_F(OrderBarFlowTest, AHandInTakesNoTapsUntilTheGapHasClosed) {
    const MergeOrderData* last = openOrder({{1046, 1}});
    const MergeOrderData* middle = openOrder({{1047, 1}});
    showBar();
    putOnBoard(1046, 1);
    putOnBoard(1047, 1);
    ASSERT_EQ(cardsFromTheLeft(), (std::vector{last->getOrderID(), middle->getOrderID(), firstOrder_}));

    // The card in front has others behind it, which slide into its place.
    MergeOrderPanel* sliding = cardOf(middle);
    // From here on the test no longer reads `last`, since an order leaves the manager with its
    // hand-in.
    handIn(cardOf(last));
    EXPECT_TRUE(bar_->isOrderActioning());
    // Calls the card's action directly, as a tap on its button would, while the bar is still busy.
    sliding->completeAction(nullptr);
    EXPECT_TRUE(submitted_.empty()) << "taps wait for the hand-in";
    // The report arrives during the hand-in, so the item stays on the recycle list for now. The
    // list is empty once the bar is free again, without a second call.
    bar_->onCreateMaxLevelItem(1046, 3);
    EXPECT_EQ(orders()->getRecycleItemIDs(), std::vector<ItemID>{1046}) << "checked once it is over";
    player::wait(1.6);
    EXPECT_TRUE(bar_->isOrderActioning());
    player::wait(0.1);
    EXPECT_FALSE(bar_->isOrderActioning());
    EXPECT_NEAR(inUnits(sliding->getPosition().x), 270, 1) << "it slid into the first place";
    EXPECT_TRUE(orders()->getRecycleItemIDs().empty());
    EXPECT_EQ(cardsFromTheLeft(), (std::vector{middle->getOrderID(), firstOrder_}));

    // The last card has nothing behind it, and the bar is free as soon as it has gone.
    putOnBoard(1046, 2);
    ASSERT_EQ(cardsFromTheLeft(), (std::vector{middle->getOrderID(), firstOrder_}));
    handIn(bar_->getOrderPanel(firstOrder_));
    // Free between 1.3 and 1.4 seconds here, against 1.6 to 1.7 above, where the other cards still
    // had to slide.
    player::wait(1.3);
    EXPECT_TRUE(bar_->isOrderActioning());
    player::wait(0.1);
    EXPECT_FALSE(bar_->isOrderActioning());
}

TEST_F(OrderBarFlowTest, SidePanelsReadBuildingThenWaitingItemsThenPinatasWhateverCameFirst) {
    showBar();
    EXPECT_TRUE(sidePanels().first.empty());
    EXPECT_NEAR(sidePanels().second, 0, 0.5) << "the first card begins at the left edge";

    // The panels are added from the last place to the first, so an order of arrival would fail the
    // check below.
    merge()->getPinataPartyData()->active(VTDate::now()->getSecondsSince1970(),
                                          VTDate::now()->getSecondsSince1970() + 3600);
    bar_->updatePinataPartyPanel(false);
    bar_->pushTempIventory(1046, 2);
    allowUpgrade();
    // The building panel depends on this, so the test stops here if the tools and cash no longer
    // suffice, rather than failing later on the layout.
    ASSERT_TRUE(DataManager::currentTownData()->canUpgradeBuilding());
    bar_->updateBuildingPanel(false);
    EXPECT_EQ(sidePanels().first, (std::vector{MergeLiveOpsPanelType::Building, MergeLiveOpsPanelType::TempInventory,
                                               MergeLiveOpsPanelType::PinataParty}));
    EXPECT_NEAR(sidePanels().second, 310 + 310 + 500, 0.5);

    merge()->getPinataPartyData()->didFinished();
    bar_->updatePinataPartyPanel(false);
    EXPECT_NEAR(sidePanels().second, 310 + 310, 0.5) << "the cards move up at once";
}

TEST_F(OrderBarFlowTest, TheWaitingItemsGoToTheFirstFreeTileOrTheBoardIsFull) {
    // Added before the bar exists, so the panel has to come from the stored items and not from a
    // push.
    merge()->getTempInventoryData()->addItem(1046, 2, 1);
    merge()->getTempInventoryData()->addItem(1047, 3, 1);
    showBar();
    MergeTempInventoryPanel* panel = bar_->getTempInventoryPanel();
    ASSERT_NE(panel, nullptr);
    // Without a setPos() the item lies on tile (0, 0), which makes (0, 1) the first free one.
    page()->setItemData(MergeItemData::create(1001, 1));

    player::tap(*panel);
    ASSERT_EQ(popped_.size(), 1u);
    EXPECT_EQ(popped_[0]->getItemID(), 1047) << "the last one in comes out first";
    EXPECT_EQ(std::pair(popped_[0]->getRow(), popped_[0]->getCol()), std::pair(0, 1));
    EXPECT_EQ(merge()->getTempInventoryData()->getItemCount(), 1);
    EXPECT_TRUE(panel->isVisible());

    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            if (!page()->isTileEmpty(row, col)) continue;
            MergeItemData* filler = MergeItemData::create(1001, 1);
            filler->setPos(row, col);
            page()->setItemData(filler);
        }
    }
    player::tap(*panel);
    EXPECT_EQ(tips_, std::vector{TipType::BoardFull});
    EXPECT_EQ(merge()->getTempInventoryData()->getItemCount(), 1) << "the item stays";

    page()->removeItemData(4, 6);
    // A free tile is not enough: the callback now refuses the item, and the bar must keep it until
    // a later tap succeeds.
    boardTakesItems_ = false;
    player::tap(*panel);
    EXPECT_EQ(merge()->getTempInventoryData()->getItemCount(), 1) << "the board did not take it";
    boardTakesItems_ = true;
    player::tap(*panel);
    // The callback sets no position, so the item already carries the tile that the bar chose for
    // it.
    EXPECT_EQ(std::pair(popped_.back()->getRow(), popped_.back()->getCol()), std::pair(4, 6));
    EXPECT_FALSE(panel->isVisible()) << "that was the last";
}

}  // namespace
}  // namespace plumvale
