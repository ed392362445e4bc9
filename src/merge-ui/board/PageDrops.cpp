/*
 * Settles a touch when the finger lifts and carries the result through page data, item map and
 * screen. didTouchEnded picks the tile that the drop counts for, and checkExchangeItem picks what
 * happens there. Both a plain merge and other callers of afterMerge share its follow-up:
 * uncovering neighbours, bonus items and reports. Whenever an item changes tile, it is taken out
 * under its old position, moved, and put back under the new one, because the map finds nodes by
 * tile.
 */
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/action/Actions.h"
#include "liveops/missions/MissionData.h"
#include "merge-ui/board/Burst.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/board/MergeTileTouch.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "platform/sound/SoundManager.h"

// What a lifted finger means: into the inventory, onto an empty tile, into a twin, onto a tool's target, a swap, or
// back home. A drop near an edge may land on the neighbour that it can merge with.

namespace plumvale {
namespace {

constexpr float kEdgeShare = 0.2f;
constexpr float kDropTipDelay = 0.15f;
constexpr int kBurstZOrder = 3;
constexpr int kMaxLevelReportCount = 3;
constexpr int kBubbleItemLimit = kBubbleItemMaxCount;

/// Where a drop lies in its tile along one axis, as a step towards the neighbour on that side.
int edgeStep(float share) {
    // With an edge share of 0.2, a share of 0.1 gives -1, 0.5 gives 0 and 0.9 gives 1.
    if (share <= kEdgeShare) return -1;
    if (share >= 1 - kEdgeShare) return 1;
    return 0;
}

struct Offset {
    int row;
    int col;
};

/// The neighbours of a drop zone that may take the drop, in turn: the side one, the one above or below, the diagonal.
std::vector<Offset> dropCandidates(float fx, float fy) {
    // A drop at (0.9, 0.95), near the upper right corner, gives col 1 and row -1, so the
    // candidates are {0, 1}, {-1, 0} and {-1, 1}. A drop in the middle gives none.
    const int col = edgeStep(fx);
    const int row = -edgeStep(fy);  // Rows grow downwards.
    std::vector<Offset> candidates;
    if (col != 0) candidates.push_back({0, col});
    if (row != 0) candidates.push_back({row, 0});
    if (row != 0 && col != 0) candidates.push_back({row, col});
    return candidates;
}

/// The four neighbours that a merge frees, in turn.
constexpr Offset kUnlockOffsets[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

bool isTownLevel(int level) {
    return DataManager::currentUser()->getCurrentTownLevel() >= level;
}

}  // namespace

void MergeTilePageLayer::didTouchEnded(Vec2 screenPoint) {
    if (!tileTouch_) return;
    // Local references keep the record and the item alive to the end, since the steps below clear
    // tileTouch_ and can change the selection.
    const Retained<MergeTileTouch> record = tileTouch_;
    const Retained<MergeItemNode> dragged = selectedItemNode_;
    if (!dragged) {
        tileTouch_ = nullptr;
        return;
    }
    if (hintItemNode_) {
        hintItemNode_->hiddenHintAnimation();
        hintItemNode_ = nullptr;
    }
    // Without an onGetInventoryRect callback no drop counts as over the inventory.
    const bool overInventory = MergeInventoryData::isActive() && onGetInventoryRect &&
                               onGetInventoryRect().contains(screenPoint) && allows(canTouchEndedAtInventory);
    if (overInventory) {
        tell(onHiddenInventoryHint);
        restoreGreyedItems(dragged);
        // When the inventory refuses the item, the drop goes on below as an ordinary one, judged
        // by the tile under the finger.
        if (pushItemToInventory(dragged)) {
            tileTouch_ = nullptr;
            startHint();
            return;
        }
    }

    const Vec2 point = toBoard(screenPoint);
    MergeTilePos* tile = getTilePos(point);
    int row = tile->getRow();
    int col = tile->getCol();
    if (record->getDidMoving()) {
        MergeItemNode* under = itemLayer_->getItemNode(row, col);
        // The neighbours are tried only when the tile under the finger offers no merge, so a
        // direct hit wins over a near one.
        if (!under || under == dragged || !dragged->canMerge(under)) {
            const Vec2 centre = MergeTileUtil::getTilePosition(row, col);
            // Turns the distance from the tile's centre into a share from 0 to 1. With a tile size
            // of 100, a point 45 to the right of the centre has an x share of 0.95, which tries
            // the right neighbour.
            const Vec2 share = (point - centre) / tileSize() + Vec2{0.5f, 0.5f};
            for (const Offset offset : dropCandidates(share.x, share.y)) {
                MergeItemNode* partner = itemLayer_->getItemNode(row + offset.row, col + offset.col);
                if (!partner || partner == dragged || !dragged->canMerge(partner)) continue;
                // The loop must stop after this shift, because row and col are the base for the
                // remaining offsets.
                row += offset.row;
                col += offset.col;
                break;
            }
        }
    }
    restoreGreyedItems(dragged);

    // Tested after the neighbour search, so a drop just outside the board can still merge with an
    // item at its edge.
    if (!MergeTilePageData::isTileActive(row, col)) {
        returnToTile(dragged, true);
    } else if (record->getDidMoving()) {
        checkExchangeItem(dragged, row, col);
    } else {
        if (dragged->isLocked() && record->isInTile(dragged->getRow(), dragged->getCol())) {
            showTip(TipType::Locked, dragged->getRow(), dragged->getCol());
        }
        dragged->runTapAction();
        itemLayer_->showSelected(true);
        itemLayer_->reorderItemNodeNormal(dragged);
        checkItemTipPanel(dragged);
        // The second tap acts on unlocked items alone; a locked one has had its tip above.
        if (!dragged->isLocked() && record->getDoubleTouch()) didDoubleTouch(dragged);
    }
    tileTouch_ = nullptr;
    startHint();
}

// Dragging does not change the node's row and col, so they still name its home tile here.
void MergeTilePageLayer::returnToTile(MergeItemNode* node, bool animateFrame) {
    itemLayer_->showSelected(node->getRow(), node->getCol(), animateFrame);
    checkItemChecked(node);
    startItemAction(node, node->runMoveAction(), ItemStatus::InAction);
}

// Returns true once the item has left the board. A refusal leaves board and selection as they
// were, and shows a tip unless the item is locked.
bool MergeTilePageLayer::pushItemToInventory(MergeItemNode* node) {
    MergeInventoryData* inventory = DataManager::currentMergeData()->getInventoryData();
    if (!inventory || !node) return false;
    MergeItemData* item = node->getItemData();
    const int row = node->getRow();
    const int col = node->getCol();
    if (!item->canStoreToInventory()) {
        if (!item->isLocked()) delayShowTip(TipType::CannotStore, row, col, kDropTipDelay);
        return false;
    }
    // Stored before anything is removed, so a full inventory cannot cost the player the item.
    if (!inventory->pushItem(item)) {
        delayShowTip(TipType::InventoryFull, row, col, kDropTipDelay);
        return false;
    }
    // runDestoryAction starts the animation and returns its length, which the delay waits out
    // before the node removes itself.
    node->run(act::sequence(act::delay(node->runDestoryAction()), act::removeSelf()));
    takeItemNode(node);
    unselectItemNode(true);
    itemLayer_->hiddenSelected();
    itemLayer_->hiddenCheckedBg(row, col);
    // Comes after takeItemNode: the tile must read as empty for automatic producers beside it to
    // fill it.
    checkProduceNewItem(row, col);
    tilePageData_->dataChanged();
    tell(onUpdateOrderStatus);
    tell(onPushItemToInventory);
    restartHint();
    return true;
}

// The cases are tried in a fixed order: home or forbidden tile, empty tile, two tools of a kind,
// tool on its target, merge, locked target, swap. The home tile is ruled out first, so the target
// found later is a different node.
void MergeTilePageLayer::checkExchangeItem(MergeItemNode* node, int row, int col) {
    const int homeRow = node->getRow();
    const int homeCol = node->getCol();
    if ((row == homeRow && col == homeCol) || !allows(canTouchEndedAt, row, col)) {
        returnToTile(node, true);
        return;
    }
    MergeItemNode* target = itemLayer_->getItemNode(row, col);
    MergeItemData* item = node->getItemData();
    if (!target) {
        takeItemNode(node);
        // The position changes between take and put; changed earlier, the node would be looked up
        // under the wrong tile.
        node->setPos(row, col);
        putItemNode(node);
        itemLayer_->showSelected(row, col, true);
        checkItemChecked(node);
        startItemAction(node, node->runMoveAction(), ItemStatus::InAction);
        // The tile left behind is empty now, so automatic producers around it get their chance.
        checkProduceNewItem(homeRow, homeCol);
    } else if ((item->isItemRainbow() && target->getItemData()->isItemRainbow()) ||
               (item->isItemScissors() && target->getItemData()->isItemScissors())) {
        combineTools(node, target);
        countMerge();
    } else if ((item->isItemRainbow() && checkUseRainbowItem(target)) ||
               (item->isItemScissors() && checkUseScissorsItem(node, target))) {
        openToolAlert(node, target);
        // Leaves without dataChanged, since this branch has only opened a dialog.
        return;
    } else if (node->canMerge(target)) {
        mergeItemNode(node, target);
        countMerge();
    } else if (target->isLocked()) {
        // A locked item that cannot merge keeps its tile, so the dragged one goes home instead of
        // swapping.
        returnToTile(node, true);
    } else {
        // Both nodes leave the map before they trade places, so that neither is put on a tile that
        // the other still holds.
        takeItemNode(node);
        takeItemNode(target);
        node->exchange(target);
        putItemNode(node);
        putItemNode(target);
        itemLayer_->showSelected(node->getRow(), node->getCol(), true);
        itemLayer_->hiddenCheckedBg(row, col);
        checkItemChecked(node);
        checkItemChecked(target);
        startItemAction(node, node->runMoveAction(), ItemStatus::InAction);
        startItemAction(target, target->runMoveAction(), ItemStatus::InAction);
    }
    tilePageData_->dataChanged();
}

void MergeTilePageLayer::countMerge() {
    MissionData* missions = DataManager::currentUser()->getMissionData();
    if (missions->isActive()) missions->collect(MissionID::Merges, 1);
}

// The target's node survives and carries the result, while the dragged node fades out on the same
// tile. The tiles are read first, because the dragged node's position is overwritten below.
void MergeTilePageLayer::mergeItemNode(MergeItemNode* dragged, MergeItemNode* target) {
    const int fromRow = dragged->getRow();
    const int fromCol = dragged->getCol();
    const int row = target->getRow();
    const int col = target->getCol();
    // Frees the single opening slot when the box in it is merged. Left set, it could keep
    // startBoxOpening from opening another box.
    if (MergeItemData* opening = tilePageData_->getUnlockingBoxItem();
        opening && (opening == dragged->getItemData() || opening == target->getItemData())) {
        tilePageData_->setUnlockingBoxItem(nullptr);
    }
    takeItemNode(dragged);
    takeItemNode(target);
    target->merge(dragged);
    putItemNode(target);
    MergeItemData* result = target->getItemData();
    if (result->getItemLockedLevel() == ItemLockedLevel::Locked) {
        target->runUnlockAction(0);
        // Asked after runUnlockAction, so the item enters the count only if it then reads as
        // unlocked.
        if (!result->isLocked()) tilePageData_->addItemCount(result->getItemID(), result->getItemLevel(), 1);
    }
    stopHint();
    needCheckHint_ = true;
    selectItemNode(target);
    itemLayer_->showSelected(row, col, true);
    const float time = target->runUpgradeAction(0);
    startItemAction(target, time, ItemStatus::InAction);
    // The dragged node is out of the map already, so this only places its farewell animation on
    // the target's tile.
    dragged->setPos(row, col);
    dragged->runDismissAction();

    if (result->isItemProduce() && !result->isLocked()) {
        tilePageData_->setProduceItemLevel(result->getItemID(), result->getItemLevel());
    }
    if (checkNewItemCollection(result->getItemID(), result->getItemLevel())) {
        // Waits for the upgrade animation to end before the tip appears.
        delayShowTip(TipType::NewItem, row, col, time);
    }
    afterMerge(target, fromRow, fromCol, true);
}

// Cash and bubble items pick their tiles before the automatic producers are called, so they get
// first choice of a freed tile.
void MergeTilePageLayer::afterMerge(MergeItemNode* target, int otherRow, int otherCol, bool otherTileFreed) {
    MergeItemData* result = target->getItemData();
    checkUnlockItem(otherRow, otherCol, target->getRow(), target->getCol());
    itemDataDidChanged(result);
    checkNewCashItem(target);
    checkNewBubbleItem(target);
    SoundManager::playMergeSoundEffect(result->getItemLevel());
    if (otherTileFreed) checkProduceNewItem(otherRow, otherCol);
    tell(onDidMergeItem);
    checkMaxLevelItem(target);
    if (result->isMaxLevel() && result->isItemTool()) tell(onGuideToolsItem);
}

void MergeTilePageLayer::checkUnlockItem(int fromRow, int fromCol, int toRow, int toCol) {
    for (const Offset offset : kUnlockOffsets) {
        // For each direction the result's tile goes first, then the other one. A merge from (4, 2)
        // into (4, 3) looks at (3, 3), (3, 2), then (4, 2), (4, 1), and so on.
        for (const auto& [row, col] : {std::pair{toRow, toCol}, std::pair{fromRow, fromCol}}) {
            MergeItemNode* node = itemLayer_->getItemNode(row + offset.row, col + offset.col);
            // Only Covered items react; empty tiles and other lock levels are passed over.
            if (!node || node->getItemData()->getItemLockedLevel() != ItemLockedLevel::Covered) continue;
            node->runUnlockAction(0);
            playBurst(itemLayer_, UISpineFileID::ItemUnlock, "Unlock", node->getTilePosition(), kBurstZOrder);
            MergeItemCollection::sharedInstance()->checkItemCollection(node->getItemID(), node->getItemLevel(),
                                                                       CollectionStatus::Seen);
        }
    }
}

void MergeTilePageLayer::checkNewCashItem(MergeItemNode* node) {
    MergeItemData* result = node->getItemData();
    if (!isTownLevel(MergeConstant::kCashItemUnlockLevel) || !result->checkNewCashItem()) return;
    MergeTilePos* tile = MergeTileUtil::checkProductTilePos(tilePageData_, node->getRow(), node->getCol(), true);
    // With no empty tile anywhere on the board the bonus is dropped, without a tip.
    if (!tile) return;
    auto* cash = MergeItemData::create(item_id::kCash, 1);
    cash->setPos(tile->getRow(), tile->getCol());
    bringNewItem(cash, {.from = result->getTilePos()});
}

void MergeTilePageLayer::checkNewBubbleItem(MergeItemNode* node) {
    MergeItemData* result = node->getItemData();
    // The town level and the number of bubbles are tested before the item is asked, so
    // checkNewBubbleItem is not called when no bubble may appear.
    if (!isTownLevel(MergeConstant::kBubbleItemUnlockLevel) ||
        tilePageData_->getBubbleItemCount() >= kBubbleItemLimit || !result->checkNewBubbleItem()) {
        return;
    }
    MergeTilePos* tile = MergeTileUtil::checkProductTilePos(tilePageData_, node->getRow(), node->getCol(), true);
    if (!tile) return;
    auto* bubble = MergeItemData::create(result->getItemID(), result->getItemLevel());
    bubble->setBubble(true);
    bubble->setPos(tile->getRow(), tile->getCol());
    // The bubble has the same id and level as the merge result, so it is not announced as a
    // discovery.
    bringNewItem(bubble, {.from = result->getTilePos(), .albumTip = false});
}

void MergeTilePageLayer::checkMaxLevelItem(MergeItemNode* node) {
    MergeItemData* item = node ? node->getItemData() : nullptr;
    if (!item || !item->isMaxLevel()) return;
    if (item->isItemBubble() || item->isItemProduce() || item->isItemCurrency() || item->isItemBox() ||
        item->isItemTool() || item->isItemSpecial() || item->isItemLiveOps()) {
        return;
    }
    const ItemID id = item->getItemID();
    const ItemLevel level = item->getItemLevel();
    // Board and inventory count together: two on the board and one stored reach the limit of 3. A
    // later merge that makes a fourth reports again, with 4.
    const int count = tilePageData_->getItemCount(id, level) +
                      DataManager::currentMergeData()->getInventoryData()->getItemCount(id, level);
    if (count >= kMaxLevelReportCount) tell(onCreateMaxLevelItem, id, count);
}

}  // namespace plumvale
