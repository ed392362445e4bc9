/*
 * Carries out the shared steps of the bar's tests: emptying and filling the board, opening orders,
 * building the bar and handing cards in. The helpers change the game's current data directly and
 * then, where a bar exists, tell it to look again. What the bar asks of its scene lands in the
 * fixture's lists, which the tests read afterwards.
 */
#include "merge-ui/OrderBarTest.h"

#include <algorithm>

#include "merge-ui/orders/MergeOrderContainer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

// Takes off one matching copy and returns at once, as the loop must not go on over a map that has
// just changed. An order for two equal items therefore needs two calls. Without a match nothing
// happens.
void removeFromBoard(ItemID id, ItemLevel level) {
    for (const auto& [key, item] : DataManager::currentMergeData()->getTilePageData()->getItemDatas()) {
        if (item->getItemID() != id || item->getItemLevel() != level) continue;
        DataManager::currentMergeData()->getTilePageData()->removeItemData(item.get());
        return;
    }
}

}  // namespace

void OrderBarTest::clearBoard() {
    std::vector<MergeItemData*> items;
    // The items are gathered first, so that none is removed while the map is being walked.
    for (const auto& [key, item] : page()->getItemDatas()) items.push_back(item);
    for (MergeItemData* item : items) page()->removeItemData(item);
}

MergeOrderData* OrderBarTest::openOrder(std::initializer_list<std::pair<ItemID, ItemLevel>> items) {
    // Static, so the numbers go on rising from one test to the next and no two orders opened here
    // share one.
    static int nextID = kMergeRandomOrderID + 500;
    MergeOrderData* order = MergeOrderData::create(++nextID, OrderDifficulty::Easy);
    for (const auto& [id, level] : items) order->addOrderItems(MergeOrderItem::create(id, level));
    orders()->addRandomOrder(order);
    return order;
}

void OrderBarTest::allowUpgrade() {
    // Both ends of the range are included. The bar is not told, so a test calls
    // updateBuildingPanel() itself.
    for (ItemID tool = item_id::kFirstTool; tool <= item_id::kLastTool; ++tool) {
        merge()->getInventoryData()->addTools(tool, 500);
    }
    user()->addReward(Reward::create(RewardType::MergeCash, 1000000), false);
}

void OrderBarTest::handIn(MergeOrderPanel* card) {
    // The board sends the items off without a word to the bar, and the scene then marks the order.
    for (const MergeOrderItem* item : card->getOrderItems()) removeFromBoard(item->getItemID(), item->getItemLevel());
    card->setOrderStatus(OrderStatus::Submitted);
    orders()->onOrderDidSubmited(card->getOrderData());
    // The bar hears of the hand-in only after the order is marked and gone from the manager, and
    // the update comes last. An earlier update would find the card's items missing while it still
    // counted as open. Readiness is not checked here.
    bar_->didSubmitedOrder(card);
    bar_->updateOrderStatus();
}

MergeOrderLayer* OrderBarTest::showBar(float scale) {
    if (bar_) bar_->removeFromParent();
    bar_ = place(MergeOrderLayer::create(page(), scale), screen_, {kMid, 1300}, anchor::kBottom);
    bar_->onSubmitOrder = [this](MergeOrderPanel* card) { submitted_.push_back(card); };
    bar_->onCreateNewOrder = [this] { ++newOrders_; };
    bar_->onShowTip = [this](TipType tip, Vec2) { tips_.push_back(tip); };
    bar_->onPopTempInventory = [this](MergeItemData* item, Vec2) {
        // False tells the bar that the item found no place, and then it stays in the temporary
        // inventory.
        if (!boardTakesItems_) return false;
        popped_.push_back(item);
        page()->setItemData(item);
        return true;
    };
    return bar_;
}

void OrderBarTest::putOnBoard(ItemID id, ItemLevel level) {
    MergeItemData* item = MergeItemData::create(id, level);
    // The board needs a free tile, as the position is used without a check.
    const MergeTilePos* tile = page()->getEmptyTilePos();
    item->setPos(tile->getRow(), tile->getCol());
    page()->setItemData(item);
    // Tests may fill the board before showBar(), when there is no bar to tell yet.
    if (bar_) bar_->updateOrderStatus();
}

void OrderBarTest::takeOffBoard(ItemID id, ItemLevel level) {
    removeFromBoard(id, level);
    if (bar_) bar_->updateOrderStatus();
}

std::vector<int> OrderBarTest::cardsFromTheLeft() const {
    std::vector<MergeOrderPanel*> cards;
    for (Node* child : bar_->getOrderContainer()->getChildren()) {
        // The container may hold other nodes too, and its child order says nothing about places,
        // so the cards are picked out and sorted by x.
        if (auto* card = dynamic_cast<MergeOrderPanel*>(child)) cards.push_back(card);
    }
    std::ranges::sort(cards, {}, [](const MergeOrderPanel* card) { return card->getPosition().x; });
    std::vector<int> ids;
    for (const MergeOrderPanel* card : cards) ids.push_back(card->getOrderData()->getOrderID());
    return ids;
}

}  // namespace plumvale
