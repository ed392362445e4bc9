#pragma once

#include "merge/ItemIds.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class MergeOrderItem;
class SpriteExt;

/// One item that an order wants, as a button: a tick while the board holds it, and a sell badge while it is missing and
/// the merge store has it on the shelf.
class MergeOrderItemNode : public Listening<MenuItemSpriteExt> {
public:
    /// Null for a null item.
    static MergeOrderItemNode* create(MergeOrderItem* item, float scale);
    bool initNode(MergeOrderItem* item, float scale);

    virtual MergeOrderItem* getOrderItem() const { return orderItem_; }
    ItemID getItemID() const;
    ItemLevel getItemLevel() const;

    /// Whether the board holds it; kept in the item.
    void setChecked(bool checked);
    /// Whether the board holds every item of the order; kept in the item.
    void setAllChecked(bool checked);
    void showChecked();
    void hiddenChecked();
    void showSellIcon();
    void hiddenSellIcon();
    void checkSell();

    void onEnter() override;

private:
    Retained<MergeOrderItem> orderItem_;
    SpriteExt* checkedSprite_ = nullptr;
    SpriteExt* sellIcon_ = nullptr;
};

}  // namespace plumvale
