/*
 * Each handler changes the item data and the node on the board together, then reports it with
 * dataChanged so the page counts as modified. Handing in runs in a fixed order: checkOrderItems
 * rebuilds checkedItemNodes_, checkSubmitOrder picks nodes out of that list, and didSubmitOrder
 * takes the picked ones off the board. Selling and deleting share one removal path, and
 * onCancelItemNode is their reverse. Skips paid with coins or a video meet in unlockBubbleItem
 * when the item is a bubble. Much of the follow-up work is delayed until an animation ends, so
 * callbacks keep tiles by value or nodes by Retained.
 */
#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "liveops/Reward.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "ui/Kit.h"

// What the scene, the orders bar and the selected-item panel ask of the board: the ticks of ready items, handing in,
// selling and undoing, skipping timers, and items that come back from the inventories.

namespace plumvale {
namespace {

constexpr float kRefillAfterSubmit = 0.1f;
constexpr int kSmallOrderItemCount = 2;

/// Boxes, currencies, bubbles and locked items never stand ready for an order.
bool mayBeReady(const MergeItemData* item) {
    // A null item gives false, so callers can pass a node's data on without a test of their own.
    return item && !item->isItemBox() && !item->isItemCurrency() && !item->isItemBubble() && !item->isLocked();
}

}  // namespace

// Refreshes the order manager first, then scans the whole grid and asks it about each eligible
// node. The scan sets the tick behind the tile, the node's own checked flag and the list that
// checkSubmitOrder draws from.
void MergeTilePageLayer::checkOrderItems() {
    if (!orderManager_) return;
    orderManager_->updateCheckedItemIndexs();
    checkedItemNodes_.clear();
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            MergeItemNode* node = itemLayer_->getItemNode(row, col);
            if (!node || !mayBeReady(node->getItemData())) continue;
            const ItemID id = node->getItemID();
            const ItemLevel level = node->getItemLevel();
            if (orderManager_->isAllCheckedItemIndex(id, level)) {
                // A dragged node is away from its tile, so no tick is drawn there. It still enters
                // the list, and checkSubmitOrder passes over it until it is at rest.
                if (node->getStatus() != ItemStatus::Dragged) itemLayer_->showCheckedBg(row, col);
                checkedItemNodes_.emplace_back(node);
            } else {
                itemLayer_->hiddenCheckedBg(row, col);
            }
            // This asks a different question from the test above, so a node can carry the checked
            // flag without having the tick or a place in the list.
            node->setChecked(orderManager_->isCheckedItemIndex(id, level));
        }
    }
    restartHint();
}

// Single-node shortcut that can add a tick but never hides one and leaves checkedItemNodes_ alone,
// so it does not replace a full checkOrderItems.
void MergeTilePageLayer::checkItemChecked(MergeItemNode* node) {
    if (!node || !orderManager_ || !mayBeReady(node->getItemData())) return;
    if (orderManager_->isAllCheckedItemIndex(node->getItemID(), node->getItemLevel())) {
        itemLayer_->showCheckedBg(node->getRow(), node->getCol());
    }
}

// Returns the nodes in the order of the panel's items, without changing the board. The result is
// shorter than the order when a wanted item has no match, and didSubmitOrder then refuses it by
// size.
ItemNodes MergeTilePageLayer::checkSubmitOrder(MergeOrderPanel* panel) {
    ItemNodes chosen;
    if (!panel || !panel->canSubmitOrder()) return chosen;
    for (const auto& wanted : panel->getOrderItems()) {
        // A node already chosen is passed over, so one node cannot fill two places. If an order
        // wants the same item twice and one such node is at rest, the result holds one node, not
        // two.
        const auto found = std::ranges::find_if(checkedItemNodes_, [&](const Retained<MergeItemNode>& node) {
            return node->getStatus() == ItemStatus::AtRest &&
                   node->getItemData()->is(wanted->getItemID(), wanted->getItemLevel()) &&
                   std::ranges::find(chosen, node) == chosen.end();
        });
        if (found != checkedItemNodes_.end()) chosen.push_back(*found);
    }
    return chosen;
}

// Relies on nodes[i] belonging to the panel's item i, as checkSubmitOrder delivers them, because
// the index also picks the spot that each node flies to.
void MergeTilePageLayer::didSubmitOrder(MergeOrderPanel* panel, const ItemNodes& nodes) {
    if (!panel || !panel->canSubmitOrder() || nodes.size() != panel->getOrderItems().size()) return;
    // Orders of one or two items use the plain order scale; from three items on it is multiplied
    // by kMergeOrderItemScaleExt.
    const float scale =
        kMergeOrderItemScale * (std::ssize(nodes) <= kSmallOrderItemCount ? 1.0f : kMergeOrderItemScaleExt);
    for (int index = 0; index < std::ssize(nodes); ++index) {
        MergeItemNode* node = nodes[index];
        std::erase(checkedItemNodes_, node);
        // Copied now because the delayed refill below needs the tile after the node has left it.
        const int row = node->getRow();
        const int col = node->getCol();
        itemLayer_->reorderItemNode(node, MergeItemLayer::kSubmitZOrder);
        node->runSubmitOrderAction(itemLayer_->toLocal(panel->getOrderItemPosition(index)), scale);
        if (node == selectedItemNode_) unselectItemNode(true);
        itemLayer_->hiddenCheckedBg(row, col);
        takeItemNode(node);
        run(act::after(kRefillAfterSubmit, [this, row, col] { checkProduceNewItem(row, col); }));
    }
    tilePageData_->dataChanged();
    restartHint();
}

void MergeTilePageLayer::removeItemNodeForGood(MergeItemNode* node) {
    // Fetched before the node is destroyed, since itemDataDidChanged needs the item afterwards.
    MergeItemData* item = node->getItemData();
    destroyItemNode(node, false);
    tilePageData_->dataChanged();
    itemDataDidChanged(item);
    restartHint();
}

void MergeTilePageLayer::onSellItemNode(MergeItemNode* node) {
    // Only what stands on the board can be sold: a panel that is behind the board offers nothing.
    if (!node || itemLayer_->getItemNode(node->getRow(), node->getCol()) != node) return;
    MergeItemData* item = node->getItemData();
    auto* reward = Reward::create(RewardType::MergeCash, item->getSellPrice());
    // The reward is credited and its animation started while the node still stands on its tile;
    // the removal comes last.
    DataManager::currentUser()->addReward(reward, true);
    runCollectItemAction(node->getRow(), node->getCol(), reward);
    removeItemNodeForGood(node);
}

// Same board test and removal as a sale, but nothing is paid.
void MergeTilePageLayer::onDeleteItemNode(MergeItemNode* node) {
    if (!node || itemLayer_->getItemNode(node->getRow(), node->getCol()) != node) return;
    removeItemNodeForGood(node);
}

// Puts a sold or deleted node back. A node that still stands on its own tile in the layer is
// refused, so a second call cannot charge the price again.
void MergeTilePageLayer::onCancelItemNode(MergeItemNode* node) {
    if (!node || (node->getParent() == itemLayer_ && itemLayer_->getItemNode(node->getRow(), node->getCol()) == node)) {
        return;
    }
    MergeItemData* item = node->getItemData();
    if (item->getSellPrice() > 0) {
        // Takes back what the sale paid: an item with a sell price of 5 costs 5 here, and one with
        // a price of 0 costs nothing.
        DataManager::currentMergeData()->getCashData()->use(item->getSellPrice());
        DataManager::notifyCashChanged();
    }
    node->updateNode();
    // The node may still be in the layer, and adding it a second time must be avoided.
    if (!node->getParent()) itemLayer_->addItemNodeInLayer(node);
    if (MergeItemNode* occupant = itemLayer_->getItemNode(node->getRow(), node->getCol())) {
        // The old tile may have been filled in the meantime. The returning node then moves to an
        // empty tile if there is one; the occupant has to leave only when the board is full.
        if (MergeTilePos* empty = tilePageData_->getEmptyTilePos()) {
            // Both are needed: setPos changes the tile in the data, setPosition moves the drawn
            // node to it.
            node->setPos(empty->getRow(), empty->getCol());
            node->setPosition(node->getTilePosition());
        } else {
            // Neither is lost: what stands there now waits in the temporary inventory.
            occupant->setStatus(ItemStatus::AtRest);
            // The occupant gives up the tile before putItemNode below claims it for the returning
            // node.
            takeItemNode(occupant);
            DataManager::currentMergeData()->getTempInventoryData()->addItem(occupant->getItemData());
            tell(onUpdateTempInventory);
            occupant->removeFromParent();
        }
    }
    putItemNode(node);
    needCheckHint_ = true;
    startItemAction(node, node->runCancelAction(), ItemStatus::InAction);
    tilePageData_->dataChanged();
    tell(onUpdateOrderStatus);
}

void MergeTilePageLayer::onOpenItemNode(MergeItemNode* node) {
    if (!node || !node->getItemData()->isItemBox()) return;
    // Asked of the whole page, not of this box, so while one box is being unlocked a tap on
    // another gives just the tip.
    if (tilePageData_->checkUnlockingBoxItem()) {
        showTip(TipType::Locked, node->getRow(), node->getCol());
        return;
    }
    MergeBoxData* box = node->getItemData()->getBoxData();
    if (box->isLocked() && !box->isUnlocking()) startBoxOpening(node);
}

// Returns true only after the coins are spent and the skip is applied. With too few coins it opens
// the store and leaves the item as it was.
bool MergeTilePageLayer::spendCoinsForSkip(MergeItemNode* node, int price, TACoinConsume scene, TAPayScene payScene) {
    // A price of zero or less refuses the skip instead of granting it for free.
    if (price <= 0) return false;
    if (!DataManager::currentUser()->costCoins(price, scene, true)) {
        tell(onShowCoinStore, payScene);
        return false;
    }
    MergeItemData* item = node->getItemData();
    if (item->isItemBubble()) {
        unlockBubbleItem(node);
    } else {
        stopHint();
        needCheckHint_ = true;
        // An item that is neither bubble nor box is taken to be a producer, so callers must filter
        // the kinds first, as onItemDidCoinsSkip does.
        if (item->isItemBox()) {
            item->getBoxData()->accelerate();
        } else {
            item->getProduceData()->accelerate();
        }
        startItemAction(node, node->runAccelerateAction(), ItemStatus::InAction);
        tilePageData_->dataChanged();
    }
    // Saved with the coins at once: the board's next save writes what they bought without the user file.
    DataManager::saveUserData();
    return true;
}

bool MergeTilePageLayer::onItemDidCoinsSkip(MergeItemNode* node) {
    MergeItemData* item = node ? node->getItemData() : nullptr;
    if (!item) return false;
    // The bubble is tested before the timers, so an item inside a bubble is charged the bubble
    // price whatever its kind.
    if (item->isItemBubble()) {
        return spendCoinsForSkip(node, item->getBubbleCoins(), TACoinConsume::MergeBubble, TAPayScene::MergeBubble);
    }
    // A producer has a timer to skip only once it is used up: with capacity 2 the call returns
    // false, with 0 it goes on to the price.
    const bool timed = item->isItemBox() || (item->isItemProduce() && item->getCapacity() <= 0);
    if (!timed) return false;
    return spendCoinsForSkip(node, item->getAccelerateCoins(), TACoinConsume::MergeTimer, TAPayScene::MergeTimer);
}

bool MergeTilePageLayer::onItemDidVideoSkip(MergeItemNode* node) {
    if (!node || !node->getItemData()->isItemBubble()) return false;
    DataManager::currentUser()->getAdData()->videoDidCompleted(VideoAdType::MergeUnlockBubble);
    unlockBubbleItem(node);
    return true;
}

void MergeTilePageLayer::unlockBubbleItem(MergeItemNode* node) {
    MergeItemData* item = node->getItemData();
    stopHint();
    needCheckHint_ = true;
    // The item joins the page's count of its id and level here, when it leaves the bubble.
    tilePageData_->addItemCount(item->getItemID(), item->getItemLevel(), 1);
    tilePageData_->didUnlockBubbleItem();
    item->setBubble(false);
    const float time = node->runUnlockBubbleAction();
    startItemAction(node, time, ItemStatus::InAction);
    tilePageData_->dataChanged();
    itemDataDidChanged(item);
    // The Retained copy keeps the node alive until the animation ends, even if it leaves the board
    // before then.
    run(act::after(time, [this, kept = Retained<MergeItemNode>(node)] { checkMaxLevelItem(kept); }));
    tell(onReloadItemInfoPanel);
}

void MergeTilePageLayer::popItemFromInventory() {
    MergeInventoryData* inventory = DataManager::currentMergeData()->getInventoryData();
    const ItemList popped = inventory->getPopItemDatas();
    if (popped.empty()) return;
    // Without the callback the flight starts from the screen's zero point, converted to the layer.
    const Vec2 screenStart = onGetInventoryRect ? onGetInventoryRect().center() : Vec2{};
    const Vec2 start = itemLayer_->toLocal(screenStart);
    stopHint();
    needCheckHint_ = true;
    for (MergeItemData* item : popped) {
        auto* node = MergeItemNode::createWithData(item);
        if (!node) continue;
        itemLayer_->addItemNodeInLayer(node);
        itemLayer_->setItemNode(node);
        const float time = node->runPopAction(start);
        itemLayer_->reorderItemNodeActioning(node);
        startItemAction(node, time, ItemStatus::InAction);
        // Runs for each item, so after several the last one is left selected.
        selectItemNode(node);
    }
    tell(onUpdateOrderStatus);
    tilePageData_->dataChanged();
    // Cleared after the loop has placed the items, so a later call finds an empty list and returns
    // early.
    inventory->clearPopItemDatas();
}

void MergeTilePageLayer::onPopTempInventory(MergeItemData* item, Vec2 screenPoint) {
    MergeItemNode* node = item ? addItemNode(item) : nullptr;
    if (!node) return;
    itemDataDidChanged(item);
    stopHint();
    needCheckHint_ = true;
    const float time = node->runPopAction(itemLayer_->toLocal(screenPoint));
    startItemAction(node, time, ItemStatus::InAction);
    const ItemID id = item->getItemID();
    // Must be read before the level is recorded on the next line. With a recorded level of 0, a
    // level 1 main producer counts as the first; once 1 is recorded, the next one does not.
    const bool firstMainProducer = item->isItemProduceMain() && tilePageData_->getProduceItemLevel(id) < 1;
    if (item->isItemProduce()) tilePageData_->setProduceItemLevel(id, item->getItemLevel());
    if (checkNewItemCollection(id, item->getItemLevel())) {
        delayShowTip(TipType::NewItem, item->getRow(), item->getCol(), time);
    }
    run(act::after(time, [this, kept = Retained<MergeItemNode>(node)] { checkMaxLevelItem(kept); }));
    // The producer's level is recorded at this moment, so its orders are asked at once: later, a kill could lose them.
    if (firstMainProducer) tell(onUnlockProduceItem, id);
    tilePageData_->dataChanged();
}

// Clears the board of an id at all levels and hands the item data to the caller. The hint is
// started again even when nothing matched.
ItemList MergeTilePageLayer::removeItems(ItemID id) {
    stopHint();
    ItemList removed;
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            // Retained because the node is still used after takeItemNode and must live through
            // removeFromParent.
            const Retained<MergeItemNode> node = itemLayer_->getItemNode(row, col);
            if (!node || node->getItemID() != id) continue;
            // A node removed in mid-action must also leave the list of acting nodes, or that list
            // would keep a node that is no longer on the board.
            if (node->getStatus() == ItemStatus::InAction) std::erase(actioningItemNodes_, node);
            if (node == selectedItemNode_) unselectItemNode(true);
            removed.emplace_back(node->getItemData());
            takeItemNode(node);
            node->removeFromParent();
            checkProduceNewItem(row, col);
        }
    }
    if (!removed.empty()) tilePageData_->dataChanged();
    startHint();
    return removed;
}

}  // namespace plumvale
