/*
 * Checks what the merge board does for an item besides merging: selling, deleting, undoing,
 * freeing bubbles, and taking items in from the temporary inventory. A test puts items into the
 * page's data, opens the board so that they get nodes, calls the board's handler and compares
 * data, nodes and balances. settle lets running animations finish; where it is left out, the state
 * in the middle of a move is what is being tested.
 */
#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"

namespace plumvale {
namespace {

class BoardServicesTest : public MergeBoardTest {
protected:
    // The base class sets the board up first, and only then can it be emptied, so each test holds
    // just the items it puts there.
    void SetUp() override {
        MergeBoardTest::SetUp();
        clearBoard();
    }
    static int cash() { return merge()->getCashData()->getNumReal(); }
};

TEST_F(BoardServicesTest, ASaleIsUndoneOnItsTile) {
    put("1046|7", 3, 3);
    openBoard();
    const int before = cash();
    // The panel holds what it may bring back.
    const Retained<MergeItemNode> sold = node(3, 3);
    // Selling pays 12 and empties the tile at once. The undo takes the 12 back and returns the
    // very same node, not a copy.
    board_->onSellItemNode(sold);
    EXPECT_EQ(cash(), before + 12);
    EXPECT_EQ(itemAt(3, 3), "");
    // What is no longer on the board cannot be sold again.
    board_->onSellItemNode(sold);
    board_->onDeleteItemNode(sold);
    EXPECT_EQ(cash(), before + 12);

    player::wait(1);
    board_->onCancelItemNode(sold);
    settle();
    EXPECT_EQ(cash(), before);
    EXPECT_EQ(itemAt(3, 3), "1046_7");
    EXPECT_EQ(node(3, 3), sold);
    EXPECT_TRUE(sold->isShown());
    // Nor brought back twice.
    board_->onCancelItemNode(sold);
    EXPECT_EQ(cash(), before);
}

TEST_F(BoardServicesTest, AnUndoOntoATakenTileOfAFullBoardSendsTheNewcomerToTheTemporaryInventory) {
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) put("1001|1", row, col);
    }
    // Replaces one item of the full board before it opens, so the tile to be emptied can be told
    // from the rest.
    put("1046|3", 0, 0);
    openBoard();
    const Retained<MergeItemNode> deleted = node(0, 0);
    board_->onDeleteItemNode(deleted);
    put("1047|2", 0, 0);
    board_->onPopTempInventory(page()->getItemData(0, 0), {});
    settle();
    int told = 0;
    board_->onUpdateTempInventory = [&] { ++told; };
    // The deleted item gets its own tile back. The newcomer finds no free one on a full board, so
    // it goes to the temporary inventory, and the listener is told exactly once.
    board_->onCancelItemNode(deleted);
    settle();
    EXPECT_EQ(itemAt(0, 0), "1046_3");
    EXPECT_EQ(told, 1);
    const MergeItemData* waiting = merge()->getTempInventoryData()->getLastItem();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->is(1047, 2));
}

TEST_F(BoardServicesTest, ABubbleIsFreedForCoinsAndCountsAgain) {
    MergeItemData* bubble = putBubble(1046, 3, 3, 3);
    user()->addReward(Reward::create(RewardType::Coins, 5000), false);
    openBoard();
    const int coins = user()->getCoinCount();
    // Read before the skip, since afterwards the item is no longer a bubble.
    const int price = bubble->getBubbleCoins();
    EXPECT_EQ(page()->getItemCount(1046, 3), 0);
    EXPECT_TRUE(board_->onItemDidCoinsSkip(node(3, 3)));
    settle();
    EXPECT_EQ(user()->getCoinCount(), coins - price);
    EXPECT_FALSE(page()->getItemData(3, 3)->isItemBubble());
    // An item inside a bubble does not count as owned: the count is 0 before and 1 after.
    EXPECT_EQ(page()->getItemCount(1046, 3), 1);
    EXPECT_EQ(page()->getBubbleItemCount(), 0);
}

TEST_F(BoardServicesTest, ABubbleWhoseTimeIsUpTurnsIntoCashOrEnergyUnlessSelected) {
    putBubble(1046, 3, 3, 3);
    put("1046|1", 0, 0);
    openBoard();
    // Tapping selects the bubble, which protects it even after its time is up. The other item is
    // there only to take the selection away later.
    tapTile(3, 3);
    skip(kMergeBubbleDuration + 1);
    player::wait(1);
    EXPECT_TRUE(page()->getItemData(3, 3)->isItemBubble());
    tapTile(0, 0);
    settle();
    const MergeItemData* remains = page()->getItemData(3, 3);
    ASSERT_NE(remains, nullptr);
    EXPECT_TRUE(remains->isItemCash() || remains->isItemEnergy());
    EXPECT_EQ(page()->getBubbleItemCount(), 0);
}

TEST_F(BoardServicesTest, TheFirstMainProducerFromTheTemporaryInventoryAsksForItsOrdersAtOnce) {
    openBoard();
    std::vector<ItemID> unlocked;
    board_->onUnlockProduceItem = [&](ItemID id) { unlocked.push_back(id); };
    ASSERT_EQ(page()->getProduceItemLevel(501), 0);
    auto* producer = MergeItemData::create(501, 1);
    producer->setPos(4, 3);
    board_->onPopTempInventory(producer, {});
    // Checked before settle, so the call must come at once and not after the flight. The second
    // producer must not cause another.
    EXPECT_EQ(unlocked, std::vector<ItemID>{501});
    auto* second = MergeItemData::create(501, 1);
    second->setPos(4, 4);
    board_->onPopTempInventory(second, {});
    settle();
    EXPECT_EQ(unlocked.size(), 1u);
}

TEST_F(BoardServicesTest, PinataBatsAreTakenOffEvenInFlight) {
    put("3001|1", 1, 1);
    openBoard();
    auto* flying = MergeItemData::create(3001, 1);
    flying->setPos(2, 2);
    board_->onPopTempInventory(flying, {});
    // Nothing settles before this, so the second bat is still on its way. Both must be returned,
    // and no action may stay pending for an item that is gone.
    const ItemList removed = board_->removeItems(3001);
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_FALSE(board_->isItemActioning());
    EXPECT_TRUE(page()->getItemDatas().empty());
}

}  // namespace
}  // namespace plumvale
