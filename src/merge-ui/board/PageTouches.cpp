/*
 * Turns a finger's touches on the merge board into selecting, dragging and hinting. The touch that
 * began on an item is kept in `tileTouch_`, and moves or ends of another touch are ignored. The
 * selected item is also the dragged one: the first far enough move lifts it and greys out what a
 * dragged tool can't act on, and later moves light a hint on the item below the finger. The
 * release goes to `didTouchEnded` with the touch's own location, not a board point.
 */
#include "app/DataManager.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/board/MergeTileTouch.h"
#include "merge/MergeData.h"

// One finger at a time: down selects, a second down on the selection taps it again, and a move of 5 points drags.

namespace plumvale {
namespace {

constexpr float kDragThreshold = 5;

}  // namespace

void MergeTilePageLayer::onTouchBegan(Touch* touch) {
    // While a touch is held, another finger can't begin one; `tileTouch_` has to be emptied first.
    if (!touch || tileTouch_) return;
    const Vec2 point = toBoard(touch->location());
    MergeTilePos* tile = getTilePos(point);
    if (!allows(canTouchBeganAt, tile->getRow(), tile->getCol())) return;
    MergeItemNode* node = itemLayer_->getItemNode(tile->getRow(), tile->getCol());
    if (!node || !node->isStatusExchangeable()) return;
    stopHint();
    tileTouch_ = MergeTileTouch::create(point, tile, touch);
    // Asked before anything is selected, so a touch that has just selected an item does not count
    // as the second tap on it.
    if (node == selectedItemNode_) {
        tileTouch_->setDoubleTouch(true);
    } else {
        selectItemNode(node);
    }
}

void MergeTilePageLayer::onTouchMoved(Touch* touch) {
    if (!tileTouch_ || !selectedItemNode_ || !tileTouch_->isTouch(touch)) return;
    const Vec2 point = toBoard(touch->location());
    MergeItemNode* dragged = selectedItemNode_;
    if (!dragged->isStatusExchangeable() || dragged->isLocked()) return;
    if (!tileTouch_->getDidMoving()) {
        // Measured from where the touch began: from (100, 100) to (103, 103) is about 4.2 and
        // stays a tap, to (103, 104) is exactly 5 and drags.
        if (point.distanceTo(tileTouch_->getTouchPosition()) < kDragThreshold) return;
        // Set once per touch, so the lifting below runs once, and bringing the finger back to its
        // start does not undo the drag.
        tileTouch_->setDidMoving(true);
        itemLayer_->reorderItemNodeActioning(dragged);
        dragged->setStatus(ItemStatus::Dragged);
        dragged->stopBubbleIdleAction();
        itemLayer_->hiddenSelected();
        itemLayer_->hiddenCheckedBg(dragged->getRow(), dragged->getCol());
        if (dragged->getItemData()->isItemRainbow()) disableItemsForUseRainbow();
        if (dragged->getItemData()->isItemScissors()) disableItemsForUseScissors(dragged);
    }
    dragged->setPosition(itemLayer_->toLocal(touch->location()));

    MergeTilePos* tile = getTilePos(point);
    MergeItemNode* under = itemLayer_->getItemNode(tile->getRow(), tile->getCol());
    // The old hint goes out before the early returns below, or it would stay lit on an item that
    // the finger has left.
    if (hintItemNode_ && hintItemNode_ != under) {
        hintItemNode_->hiddenHintAnimation();
        hintItemNode_ = nullptr;
    }
    if (dragged->getItemData()->canStoreToInventory()) checkInventoryHint(touch->location());
    // An item already lit is passed over, so that small moves on it don't start its animation
    // again.
    if (!under || under == dragged || under == hintItemNode_) return;
    MergeItemData* item = dragged->getItemData();
    // The tool's own rule comes first; only an item that is neither rainbow nor scissors is tested
    // for a merge.
    const bool acts = item->isItemRainbow()    ? checkUseRainbowItem(under)
                      : item->isItemScissors() ? checkUseScissorsItem(dragged, under)
                                               : dragged->canMerge(under);
    if (!acts) return;
    hintItemNode_ = under;
    under->showHintAnimation();
}

void MergeTilePageLayer::onTouchEnded(Touch* touch) {
    if (!tileTouch_ || !tileTouch_->isTouch(touch)) return;
    didTouchEnded(touch->location());
}

void MergeTilePageLayer::clearTileTouch() {
    if (tileTouch_ && selectedItemNode_) {
        // The held touch ends where its finger is now, as if it had been lifted there.
        didTouchEnded(tileTouch_->getTouch()->location());
    }
    // A finger whose item went meanwhile holds nothing.
    tileTouch_ = nullptr;
}

void MergeTilePageLayer::checkInventoryHint(Vec2 screenPoint) {
    const bool over = MergeInventoryData::isActive() && onGetInventoryRect &&
                      onGetInventoryRect().contains(screenPoint) && allows(canTouchEndedAtInventory);
    tell(over ? onShowInventoryHint : onHiddenInventoryHint);
}

void MergeTilePageLayer::disableItemsForUseRainbow() {
    tintItemsForTool(nullptr, true);
}

void MergeTilePageLayer::disableItemsForUseScissors(MergeItemNode* scissors) {
    tintItemsForTool(scissors, true);
}

void MergeTilePageLayer::enableItemsForUseRainbow() {
    tintItemsForTool(nullptr, false);
}

void MergeTilePageLayer::enableItemsForUseScissors(MergeItemNode* scissors) {
    tintItemsForTool(scissors, false);
}

void MergeTilePageLayer::tintItemsForTool(MergeItemNode* scissors, bool grey) {
    for (const auto& [key, node] : itemLayer_->getItemNodes()) {
        // A null `scissors` stands for the rainbow. Greying and restoring ask the same question,
        // so items the tool can act on are left alone both times.
        const bool acts = scissors ? checkUseScissorsItem(scissors, node) : checkUseRainbowItem(node);
        if (acts) continue;
        if (grey) {
            node->disableNode();
        } else {
            node->enableNode();
        }
    }
}

void MergeTilePageLayer::restoreGreyedItems(MergeItemNode* dragged) {
    if (dragged->getItemData()->isItemRainbow()) enableItemsForUseRainbow();
    if (dragged->getItemData()->isItemScissors()) enableItemsForUseScissors(dragged);
}

}  // namespace plumvale
