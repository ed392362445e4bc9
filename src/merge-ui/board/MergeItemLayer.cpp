/*
 * Keeps the item nodes in two places: as children, which decides what is drawn, and in a map by
 * tile key, which decides what a lookup finds. The constructor fills both from the page;
 * afterwards each is changed by its own methods, so a caller that moves or removes an item has to
 * update both. The selection frame is made once and then shown or hidden, while the marks of
 * checked tiles are made and removed one by one.
 */
#include "merge-ui/board/MergeItemLayer.h"

#include "engine/action/Actions.h"
#include "merge-ui/board/MergeItemNode.h"
#include "ui/layout/Place.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr const char* kSelectedFrame = "MergeItem/selected.png";
constexpr const char* kCheckedBgFrame = "MergeGameLayer/checkedBg.png";

int restingZOrder(const MergeItemNode* node) {
    // A sheet number of 3 rests at 200003. Numbers must stay below 100000, or a resting item would
    // reach the order of the acting ones.
    return MergeItemLayer::kItemZOrder + MergeItemRes::getItemFileID(node->getItemID());
}

}  // namespace

MergeItemLayer::MergeItemLayer(MergeTilePageData* page) : page_(page) {
    setIgnoreAnchorForPosition(false);
    setCascadeOpacity(true);
    setContentSize(MergeTileUtil::getTilePageContentSize());
    for (const auto& [key, item] : page->getItemDatas()) {
        // A record that yields no node is skipped, and its tile then looks empty to `getItemNode`.
        if (auto* node = MergeItemNode::createWithData(item)) {
            addItemNodeInLayer(node);
            setItemNode(node);
        }
    }
}

MergeItemNode* MergeItemLayer::getItemNode(int row, int col) const {
    return MergeTilePageData::isTileActive(row, col) ? getItemNode(MergeTilePos::getKey(row, col)) : nullptr;
}

MergeItemNode* MergeItemLayer::getItemNode(int key) const {
    const auto found = itemNodes_.find(key);
    return found == itemNodes_.end() ? nullptr : found->second.get();
}

void MergeItemLayer::setItemNode(MergeItemNode* node) {
    // Replaces the tile's earlier entry, but that node stays a child of the layer.
    if (node) itemNodes_[node->getTilePosKey()] = node;
}

void MergeItemLayer::removeItemNode(MergeItemNode* node) {
    // The key is read from the node's present tile, so call this before the node is given a new
    // one; otherwise the old entry stays and the new tile's entry is erased, whichever node it
    // holds.
    if (node) removeItemNode(node->getTilePosKey());
}

void MergeItemLayer::removeItemNode(int key) {
    itemNodes_.erase(key);
}

void MergeItemLayer::removeItemNode(int row, int col) {
    removeItemNode(MergeTilePos::getKey(row, col));
}

void MergeItemLayer::addItemNodeInLayer(MergeItemNode* node) {
    if (!node) return;
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition(node->getTilePosition());
    addChild(node, restingZOrder(node));
}

void MergeItemLayer::reorderItemNode(MergeItemNode* node, LayerZOrder zOrder) {
    if (!node || node->getParent() != this) return;
    reorderChild(node, zOrder == kItemZOrder ? restingZOrder(node) : zOrder);
}

void MergeItemLayer::showSelected(bool animated) {
    if (!selected_) {
        selected_ = place(SpriteExt::createWithSpriteFrameName(kSelectedFrame), this, kCentered, kSelectedZOrder);
    }
    selected_->setVisible(true);
    // A pop still running would go on changing the scale set below.
    selected_->stopAllActions();
    if (!animated) {
        selected_->setScale(1);
        return;
    }
    selected_->setScale(0);
    selected_->run(act::sequence(act::sineInOut(act::scaleTo(0.1f, 1.15f)), act::sineInOut(act::scaleTo(0.08f, 0.95f)),
                                 act::sineInOut(act::scaleTo(0.08f, 1))));
}

void MergeItemLayer::showSelected(int row, int col, bool animated) {
    // Comes first because it makes the frame that the next line moves.
    showSelected(animated);
    selected_->setPosition(MergeTileUtil::getTilePosition(row, col));
}

void MergeItemLayer::hiddenSelected() {
    if (!selected_) return;
    selected_->stopAllActions();
    selected_->setVisible(false);
}

void MergeItemLayer::showCheckedBg(int row, int col) {
    const int key = MergeTilePos::getKey(row, col);
    // A tile already marked keeps its sprite, so repeated calls do not stack marks.
    if (checkedBgs_.contains(key)) return;
    checkedBgs_[key] = place(SpriteExt::createWithSpriteFrameName(kCheckedBgFrame), this,
                             Spot(MergeTileUtil::getTilePosition(row, col)), kCheckedBgZOrder);
}

void MergeItemLayer::hiddenCheckedBg(int row, int col) {
    const auto found = checkedBgs_.find(MergeTilePos::getKey(row, col));
    if (found == checkedBgs_.end()) return;
    found->second->removeFromParent();
    checkedBgs_.erase(found);
}

void MergeItemLayer::hiddenAllCheckedBg() {
    for (const auto& [key, sprite] : checkedBgs_) sprite->removeFromParent();
    checkedBgs_.clear();
}

}  // namespace plumvale
