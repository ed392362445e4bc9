/*
 * Runs the board page by keeping three records of an item in step: its data in the page data, its
 * node in the item layer's map, and the node in the scene. An item that arrives or acts is marked
 * as busy and raised, and a delayed callback on the page later sets it to rest and checks its tile
 * for follow-up work. Changes to the board stop the running hint, and a new one is looked for
 * after a quiet wait. Timer events from the items come in by tile and end in the same checks.
 */
#include "merge-ui/board/MergeTilePageLayer.h"

#include "app/DataManager.h"
#include "core/events/VTEvent.h"
#include "merge-ui/board/Burst.h"
#include "merge-ui/board/MergeHint.h"
#include "merge-ui/board/MergeTileLayer.h"
#include "merge-ui/board/MergeTileTouch.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "ui/Kit.h"
#include "ui/merge/MergeItemRes.h"

// The page itself: its set-up and timer events, the bookkeeping of items and their actions, the selection, the tips
// and the hint cycle.

namespace plumvale {
namespace {

constexpr std::string_view kHintTimer = "hint";
constexpr float kHintWait = 2;
constexpr int kTileLayerZOrder = 1;
constexpr int kItemLayerZOrder = 2;
constexpr int kBurstZOrder = 3;

/// Hands the tile that an item timer posts to the handler; anything else is ignored.
SenderCallback<VTEvent> onTile(MergeTilePageLayer* page, void (MergeTilePageLayer::*handler)(MergeTilePos*)) {
    return [page, handler](VTEvent* event) {
        if (auto* tile = event ? event->getUserData<MergeTilePos>() : nullptr) (page->*handler)(tile);
    };
}

// Null counts as a box or currency, so a change reported with one item and null depends on that
// item alone.
bool isBoxOrCurrency(const MergeItemData* item) {
    return !item || item->isItemBox() || item->isItemCurrency();
}

}  // namespace

bool MergeTilePageLayer::init(MergeTilePageData* page) {
    if (!page) return false;
    MergeItemRes::loadCommonItemRes();
    tilePageData_ = page;
    orderManager_ = DataManager::currentMergeData()->getOrderManager();
    matrixHint_ = MergeMatrixHint::create(page);

    setIgnoreAnchorForPosition(false);
    setCascadeOpacity(true);
    setContentSize(MergeTileUtil::getTilePageContentSize());
    place(make<MergeTileLayer>(), this, Spot(center()), kTileLayerZOrder);
    itemLayer_ = place(make<MergeItemLayer>(page), this, Spot(center()), kItemLayerZOrder);

    listen(kCustomEvent_ItemChargeFinished, onTile(this, &MergeTilePageLayer::onItemChargeFinished));
    listen(kCustomEvent_ItemUnlockFinished, onTile(this, &MergeTilePageLayer::onItemUnlockFinished));
    listen(kCustomEvent_ItemBubbleDisappear, onTile(this, &MergeTilePageLayer::onItemBubbleDisappear));

    // Later this check runs on a tile when its item comes to rest or is destroyed; here it runs
    // once for the whole board. It comes last because the layers and listeners must be in place.
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) checkProduceNewItem(row, col);
    }
    return true;
}

MergeTilePageLayer::~MergeTilePageLayer() = default;

void MergeTilePageLayer::onEnter() {
    Listening::onEnter();
}

void MergeTilePageLayer::onExit() {
    // A finger that is still down drops its item where it is.
    if (tileTouch_ && selectedItemNode_) didTouchEnded(tileTouch_->getTouch()->location());
    // Cleared only after the drop above, which reads the finger's place from it.
    tileTouch_ = nullptr;
    Listening::onExit();
}

Vec2 MergeTilePageLayer::getTileWorldPosition(int row, int col) const {
    return itemLayer_->toWorld(MergeTileUtil::getTilePosition(row, col));
}

// ---- Keeping page, map and nodes in step

void MergeTilePageLayer::putItemNode(MergeItemNode* node) {
    if (!node) return;
    tilePageData_->setItemData(node->getItemData());
    itemLayer_->setItemNode(node);
}

// Frees the tile in the data and the map but leaves the node in the scene, so that it can finish
// its animation. Removing it from its parent is up to the caller or the animation.
void MergeTilePageLayer::takeItemNode(MergeItemNode* node) {
    if (!node) return;
    itemLayer_->removeItemNode(node);
    tilePageData_->removeItemData(node->getItemData());
}

MergeItemNode* MergeTilePageLayer::addItemNode(MergeItemData* item) {
    auto* node = MergeItemNode::createWithData(item);
    // If no node can be made, the page data and the map stay untouched.
    if (!node) return nullptr;
    itemLayer_->addItemNodeInLayer(node);
    putItemNode(node);
    return node;
}

MergeItemNode* MergeTilePageLayer::bringNewItem(MergeItemData* item, const Arrival& arrival) {
    // Without albumTip the collection is not asked at all.
    const bool isNew = arrival.albumTip && checkNewItemCollection(item->getItemID(), item->getItemLevel());
    MergeItemNode* node = addItemNode(item);
    if (!node) return nullptr;
    stopHint();
    needCheckHint_ = true;
    const float time =
        arrival.from ? node->runProduceAction(arrival.from, arrival.delay) : node->runProduceAction(arrival.delay);
    node->setStatus(ItemStatus::InAction);
    itemLayer_->reorderItemNodeActioning(node);
    // The wait runs on the page, so stopping the node's own actions does not cancel it, and the
    // callback holds the node in case it leaves the board meanwhile.
    run(act::after(time, [this, kept = Retained<MergeItemNode>(node)] { didProduceNewItem(kept); }));
    // The tip for a new item takes the place of the other tip; the two are never shown together.
    const TipType tip = isNew ? TipType::NewItem : arrival.otherTip;
    if (tip != TipType::None) delayShowTip(tip, item->getRow(), item->getCol(), time);
    return node;
}

// ---- Reports and tips

void MergeTilePageLayer::itemDataDidChanged(MergeItemData* first, MergeItemData* second) {
    if (isBoxOrCurrency(first) && isBoxOrCurrency(second)) return;
    tell(onUpdateOrderStatus);
}

bool MergeTilePageLayer::checkNewItemCollection(ItemID id, ItemLevel level) {
    return MergeItemCollection::sharedInstance()->checkItemCollection(id, level, CollectionStatus::Discovered);
}

void MergeTilePageLayer::showTip(TipType type, int row, int col) {
    // Half a tile above the centre is the tile's upper edge: with a tile of 100, a centre at (150,
    // 250) gives (150, 300).
    showTip(type, MergeTileUtil::getTilePosition(row, col) + Vec2{0, tileSize() / 2});
}

void MergeTilePageLayer::showTip(TipType type, Vec2 boardPoint) {
    tell(onShowTip, type, itemLayer_->toWorld(boardPoint));
}

void MergeTilePageLayer::delayShowTip(TipType type, int row, int col, float delay) {
    if (type == TipType::NewItem && !MergeItemCollection::isActive()) return;
    run(act::after(delay, [this, type, row, col] { showTip(type, row, col); }));
}

// ---- The hint cycle

void MergeTilePageLayer::stopHint() {
    // Comes before the null check, so a hint that is still waiting for its turn is cancelled too.
    unschedule(kHintTimer);
    if (!mergeHint_) return;
    for (MergeItemData* item : {mergeHint_->getBaseItemData(), mergeHint_->getTargetItemData()}) {
        // The nodes are looked up by tile each time, since one may have left the board after the
        // hint began.
        MergeItemNode* node = item ? itemLayer_->getItemNode(item->getRow(), item->getCol()) : nullptr;
        if (!node) continue;
        itemLayer_->reorderItemNodeNormal(node);
        node->stopHintAction();
    }
    if (mergeHint_->getHintType() == MergeHintType::Inventory) tell(onHiddenInventoryItemHint);
    mergeHint_ = nullptr;
}

void MergeTilePageLayer::startHint() {
    // A finger, a running action or the guide each hold the hint back. The end of an action calls
    // this again, so the wait starts anew once the board is quiet.
    if (tileTouch_ || isItemActioning() || isGuidingNow()) return;
    scheduleOnce(kHintTimer, kHintWait, [this] { checkHint(); });
}

void MergeTilePageLayer::restartHint() {
    stopHint();
    needCheckHint_ = true;
    startHint();
}

void MergeTilePageLayer::checkHint() {
    if (!matrixHint_) return;
    // Reads and clears the flag in one step, so the search over the board runs only after
    // something has changed; otherwise the earlier result is used.
    if (std::exchange(needCheckHint_, false)) matrixHint_->checkMergeHints();
    if (mergeHint_) return;
    mergeHint_ = matrixHint_->getMergeHint();
    if (!mergeHint_) return;
    MergeItemData* base = mergeHint_->getBaseItemData();
    MergeItemData* target = mergeHint_->getTargetItemData();
    MergeItemNode* baseNode = itemLayer_->getItemNode(base->getRow(), base->getCol());
    switch (mergeHint_->getHintType()) {
        case MergeHintType::Unlock:
        case MergeHintType::Merge: {
            MergeItemNode* targetNode = target ? itemLayer_->getItemNode(target->getRow(), target->getCol()) : nullptr;
            // A merge or unlock hint needs both nodes, whereas an inventory hint manages with the
            // base alone or with none.
            if (!baseNode || !targetNode) return;
            itemLayer_->reorderItemNodeActioning(baseNode);
            itemLayer_->reorderItemNodeActioning(targetNode);
            // Each node is given the other's tile, so two free items lean towards each other; a
            // locked one swells in place.
            baseNode->runHintAction(target->getTilePos());
            targetNode->runHintAction(base->getTilePos());
            break;
        }
        case MergeHintType::Inventory:
            if (baseNode) {
                itemLayer_->reorderItemNodeActioning(baseNode);
                baseNode->runInventoryHintAction();
            }
            tell(onShowInventoryItemHint);
            break;
        case MergeHintType::None: break;
    }
}

// ---- Item actions

void MergeTilePageLayer::startItemAction(MergeItemNode* node, float duration, ItemStatus status) {
    if (!node) return;
    // The list takes the node before the action starts, and itemActionDidFinished() takes it out
    // again.
    actioningItemNodes_.emplace_back(node);
    stopHint();
    node->setStatus(status);
    itemLayer_->reorderItemNodeActioning(node);
    run(act::after(duration, [this, kept = Retained<MergeItemNode>(node)] { itemActionDidFinished(kept); }));
}

void MergeTilePageLayer::itemActionDidFinished(MergeItemNode* node) {
    const auto found =
        std::ranges::find_if(actioningItemNodes_, [node](const Retained<MergeItemNode>& held) { return held == node; });
    // One entry goes per call, so a node listed twice for overlapping actions is still held once
    // after the first ends. It goes before startHint(), which asks whether items are still acting.
    if (found != actioningItemNodes_.end()) {
        actioningItemNodes_.erase(found);
    }
    startHint();
    node->setStatus(ItemStatus::AtRest);
    // A node without a parent was removed during its action and only the callback still holds it,
    // so its old tile is left alone.
    if (!node->getParent()) return;
    itemLayer_->reorderItemNodeNormal(node);
    if (node->getItemData()->isItemBubble()) {
        // A selected bubble is kept even if its time is up; bubbleNodeLeaves() sees to it when the
        // selection moves on.
        if (node != selectedItemNode_) checkItemBubbleDisappear(node);
    } else {
        checkProduceNewItem(node->getRow(), node->getCol());
    }
}

void MergeTilePageLayer::didProduceNewItem(MergeItemNode* node) {
    startHint();
    node->setStatus(ItemStatus::AtRest);
    if (!node->getParent()) return;
    itemLayer_->reorderItemNodeNormal(node);
    checkProduceNewItem(node->getRow(), node->getCol());
    checkMaxLevelItem(node);
}

// ---- Selection

void MergeTilePageLayer::selectItemNode(MergeItemNode* node) {
    // Selecting the same node again skips this, so a bubble does not go because it was tapped
    // twice.
    if (selectedItemNode_ && selectedItemNode_ != node) bubbleNodeLeaves(selectedItemNode_);
    if (!node) {
        unselectItemNode(true);
        return;
    }
    selectedItemNode_ = node;
    tilePageData_->setSelectedItem(node->getItemData());
    itemLayer_->showSelected(node->getRow(), node->getCol(), false);
    tell(onUpdateItemInfoPanel, node);
}

void MergeTilePageLayer::unselectItemNode(bool notify) {
    if (!selectedItemNode_) return;
    // The node is moved out of the member first, so that if the bubble is destroyed below,
    // destroyItemNode() does not take it for the selection and come back here. The local holds it
    // until the end.
    const Retained<MergeItemNode> leaving = std::move(selectedItemNode_);
    tilePageData_->setSelectedItem(nullptr);
    itemLayer_->hiddenSelected();
    bubbleNodeLeaves(leaving);
    if (notify) tell(onUpdateItemInfoPanel, nullptr);
}

// A bubble that is still in an action is passed over here; itemActionDidFinished() checks it when
// the action ends.
void MergeTilePageLayer::bubbleNodeLeaves(MergeItemNode* node) {
    // A bubble whose time ran out while it was selected goes when the selection moves on.
    if (node->getItemData()->isItemBubble() && node->getStatus() == ItemStatus::AtRest) checkItemBubbleDisappear(node);
}

// The kinds are tried in order, and the last test serves only items that are neither bubble,
// producer nor box. A producer with a capacity of 3 opens nothing, one with 0 opens the panel.
void MergeTilePageLayer::checkItemTipPanel(MergeItemNode* node) {
    if (!node || isGuidingNow()) return;
    MergeItemData* item = node->getItemData();
    bool opens = false;
    if (item->isItemBubble()) {
        opens = true;
    } else if (item->isItemProduce()) {
        opens = item->getCapacity() == 0;
    } else if (item->isItemBox()) {
        opens = item->getBoxData()->isUnlocking();
    } else {
        opens = item->isCanCollected() && item->isMaxLevel();
    }
    if (opens) tell(onShowItemTipPanel, node);
}

void MergeTilePageLayer::destroyItemNode(MergeItemNode* node, bool notify) {
    if (!node) return;
    // Row and column are read before the removal, because the node takes them from its item data
    // and they are needed to the end.
    const int row = node->getRow();
    const int col = node->getCol();
    playBurst(itemLayer_, UISpineFileID::ItemDisappear, "Disappear", MergeTileUtil::getTilePosition(row, col),
              kBurstZOrder);
    const float time = node->runDestoryAction();
    node->setStatus(ItemStatus::InAction);
    // Has to follow runDestoryAction(), which stops the node's actions and would drop this
    // removal.
    node->run(act::after(time, [node] {
        node->setStatus(ItemStatus::AtRest);
        node->removeFromParent();
    }));
    // The tile is freed at once, while the old node still shrinks, so the check at the end can
    // already fill it.
    takeItemNode(node);
    if (node == selectedItemNode_) unselectItemNode(notify);
    itemLayer_->hiddenSelected();
    itemLayer_->hiddenCheckedBg(row, col);
    restartHint();
    checkProduceNewItem(row, col);
}

// ---- Item timers

void MergeTilePageLayer::onItemChargeFinished(MergeTilePos* tile) {
    checkProduceNewItem(tile->getRow(), tile->getCol());
    tell(onHiddenItemTipPanel);
}

// The tile is not needed, as the page data goes over its unlocking box itself.
void MergeTilePageLayer::onItemUnlockFinished(MergeTilePos*) {
    tilePageData_->checkUnlockingBoxItem();
    tell(onReloadItemInfoPanel);
    tell(onHiddenItemTipPanel);
    restartHint();
}

void MergeTilePageLayer::onItemBubbleDisappear(MergeTilePos* tile) {
    MergeItemNode* node = itemLayer_->getItemNode(tile->getRow(), tile->getCol());
    // The tile may hold another item by now, or none. A bubble in an action is left to
    // itemActionDidFinished().
    if (!node || !node->getItemData()->isItemBubble() || node->getStatus() != ItemStatus::AtRest) return;
    if (node != selectedItemNode_) checkItemBubbleDisappear(node);
}

}  // namespace plumvale
