/*
 * Joins the real board and the orders bar with the callbacks that a scene would supply, and plays
 * a merge through to the hand-in. A change on the board reaches the bar through
 * onUpdateOrderStatus, and a tap on a ready card comes back through onSubmitOrder to handIn(),
 * which empties the tiles and closes the order. Items and orders are set up before
 * openBoardAndBar(), which builds both views from them.
 */
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "ui/Kit.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {
namespace {

/// The orders bar over the real board, joined as the merge scene joins them.
class OrdersOverBoardTest : public MergeBoardTest {
protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        clearBoard();
    }

    static MergeOrderData* openOrder(std::initializer_list<std::pair<ItemID, ItemLevel>> items) {
        static int nextID = kMergeRandomOrderID + 700;
        MergeOrderData* order = MergeOrderData::create(++nextID, OrderDifficulty::Easy);
        for (const auto& [id, level] : items) order->addOrderItems(MergeOrderItem::create(id, level));
        merge()->getOrderManager()->addRandomOrder(order);
        return order;
    }

    void openBoardAndBar() {
        openBoard();
        // The bar takes the board's scale, so the board has to be open first.
        bar_ = MergeOrderLayer::create(page(), board_->getScale());
        // On the board's top edge, as in the scene.
        const Vec2 boardTop = screen_->toLocal(board_->toWorld({board_->width() / 2, board_->height()}));
        place(bar_, screen_, boardTop, {anchor::kBottom, 4});
        board_->onUpdateOrderStatus = [this] {
            bar_->updateOrderStatus();
            board_->checkOrderItems();
        };
        bar_->onSubmitOrder = [this](MergeOrderPanel* card) { handIn(card); };
        // Nothing has changed on the board yet to trigger the callback, so the first check is made
        // by hand.
        board_->checkOrderItems();
    }

    /// The scene's side of a hand-in, without its rewards.
    void handIn(MergeOrderPanel* card) {
        if (!card->canSubmitOrder()) return;
        const ItemNodes nodes = board_->checkSubmitOrder(card);
        // The board must give one node for each item asked. If an order for two finds only one,
        // the hand-in stops here, before a tile or the order has been touched.
        if (nodes.size() != card->getOrderItems().size()) return;
        board_->didSubmitOrder(card, nodes);
        // The order is marked and leaves the manager before the bar starts its motion. The two
        // refreshes come last, so that they see the tiles already empty.
        card->setOrderStatus(OrderStatus::Submitted);
        merge()->getOrderManager()->onOrderDidSubmited(card->getOrderData());
        bar_->didSubmitedOrder(card);
        bar_->updateOrderStatus();
        board_->checkOrderItems();
    }

    MergeOrderLayer* bar_ = nullptr;
    ScopedSheet gameSheet_{"MergeLayer/MergeGameLayer/MergeGameLayer"};
    ScopedSheet commonSheet_{"MergeLayer/MergeCommon/MergeCommon"};
};

TEST_F(OrdersOverBoardTest, AMergeThatMakesTheSecondCopyReadiesTheCardAndTheHandInEmptiesThoseTiles) {
    // The order goes with its hand-in, so the test keeps its number.
    const int orderID = openOrder({{1046, 2}, {1046, 2}})->getOrderID();
    // One copy of level 2 is there from the start, and the two of level 1 merge into the other on
    // (8, 6), where the second tile of the drag lies.
    put("1046|2", 8, 0);
    put("1046|1", 8, 5);
    put("1046|1", 8, 6);
    openBoardAndBar();
    MergeOrderPanel* card = bar_->getOrderPanel(orderID);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->canSubmitOrder());

    dragTile(8, 5, 8, 6);
    settle();
    ASSERT_EQ(itemAt(8, 6), "1046_2");
    EXPECT_TRUE(card->canSubmitOrder()) << "the merge made the second copy";

    player::tap(card->getCompleteMenuItemPosition());
    // The tiles are empty right after the tap, while the card is still on its way out.
    EXPECT_EQ(itemAt(8, 0), "");
    EXPECT_EQ(itemAt(8, 6), "");
    EXPECT_TRUE(bar_->isOrderActioning());
    player::wait(1.4);
    EXPECT_FALSE(bar_->isOrderActioning());
    EXPECT_EQ(bar_->getOrderPanel(orderID), nullptr);
}

TEST_F(OrdersOverBoardTest, Looks) {
    shootAtEveryShape("orders-over-board", [this] {
        // This runs once for each shape, so what an earlier round left on the board has to go
        // first.
        clearBoard();
        put("1046|2", 8, 0);
        put("1001|3", 8, 1);
        put("518|2", 4, 3);
        openOrder({{1046, 2}});
        // Only the first of its two items is on the board, so the picture shows a half-ticked card
        // beside a ready one.
        openOrder({{1001, 3}, {1047, 2}});
        merge()->getTempInventoryData()->addItem(1002, 2, 1);
        openBoardAndBar();
        player::wait(1.2);
    });
}

}  // namespace
}  // namespace plumvale
