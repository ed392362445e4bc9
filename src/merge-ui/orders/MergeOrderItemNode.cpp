/*
 * Shows one wanted item of an order as a picture with two marks, a tick and a sell badge. The
 * checked state lives in the order's item, not in the node: setChecked writes it there and then
 * brings both marks in line. The badge is worked out again by checkSell on entering the stage, on
 * the store's update event and when the tick is taken away.
 */
#include "merge-ui/orders/MergeOrderItemNode.h"

#include "app/DataManager.h"
#include "merge/MergeData.h"
#include "ui/Kit.h"
#include "ui/merge/MergeItemRes.h"

namespace plumvale {

MergeOrderItemNode* MergeOrderItemNode::create(MergeOrderItem* item, float scale) {
    auto* node = make<MergeOrderItemNode>();
    return node->initNode(item, scale) ? node : nullptr;
}

// Fails for a null item, so the marks' methods can use the item without a check. The first look at
// the shelf is left to onEnter.
bool MergeOrderItemNode::initNode(MergeOrderItem* item, float scale) {
    if (!item) return false;
    orderItem_ = item;
    if (!initWithImage(makeGroup(180 * scale, 180 * scale), nullptr)) return false;
    setCascadeOpacity(true);
    const ItemID id = item->getItemID();
    place(MergeItemRes::getItemSpriteFrameName(id, item->getItemLevel()), this)
        ->setScale(MergeItemRes::getItemResScale(id) * scale);
    listen(kCustomEvent_UpdateStoreItems, [this] { checkSell(); });
    return true;
}

ItemID MergeOrderItemNode::getItemID() const {
    return orderItem_ ? orderItem_->getItemID() : 0;
}

ItemLevel MergeOrderItemNode::getItemLevel() const {
    return orderItem_ ? orderItem_->getItemLevel() : 0;
}

void MergeOrderItemNode::onEnter() {
    Listening::onEnter();
    // The shelf may have changed while the card was off stage.
    checkSell();
}

void MergeOrderItemNode::setChecked(bool checked) {
    // Stored first, since checkSell reads the state back from the item.
    orderItem_->setChecked(checked);
    if (checked) {
        showChecked();
        hiddenSellIcon();
    } else {
        hiddenChecked();
        checkSell();
    }
}

void MergeOrderItemNode::setAllChecked(bool checked) {
    orderItem_->setAllChecked(checked);
}

// The tick's sprite is made when first needed and is only hidden afterwards, never removed.
void MergeOrderItemNode::showChecked() {
    if (!checkedSprite_) {
        checkedSprite_ = place("MergeGameLayer/checked.png", this, {kMid, 40});
        checkedSprite_->setScale(0.9f);
    }
    checkedSprite_->setVisible(true);
}

void MergeOrderItemNode::hiddenChecked() {
    if (checkedSprite_) checkedSprite_->setVisible(false);
}

void MergeOrderItemNode::showSellIcon() {
    if (!sellIcon_) sellIcon_ = place("MergeGameLayer/Order/sellIcon.png", this, {kRightEdge - 25, 25});
    sellIcon_->setVisible(true);
}

void MergeOrderItemNode::hiddenSellIcon() {
    if (sellIcon_) sellIcon_->setVisible(false);
}

void MergeOrderItemNode::checkSell() {
    const MergeStoreData* store = DataManager::currentMergeData()->getStoreData();
    if (!orderItem_->isChecked() && store->isStoreItem(getItemID(), getItemLevel())) {
        showSellIcon();
    } else {
        hiddenSellIcon();
    }
}

}  // namespace plumvale
