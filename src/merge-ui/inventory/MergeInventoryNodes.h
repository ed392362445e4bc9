#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/Listener.h"
#include "engine/scene/Node.h"
#include "merge/ItemIds.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class CoinsLabel;
class LabelExt;
class MenuItemSpriteExt;
class SpriteExt;

/// One square of the inventory's grid: an item with its info button. It follows touches itself and lets them on to
/// the table, so that a drag scrolls; only a touch that starts on one of its buttons and stays close is a tap.
class MergeInventoryBaseNode : public Node {
public:
    std::function<void(ItemID, ItemLevel)> infoCallback;
    std::function<void(MergeInventoryBaseNode*)> tapCallback;

    virtual bool initNode();
    void reload(ItemID id, ItemLevel level);
    ItemID getItemID() const { return itemID_; }
    ItemLevel getItemLevel() const { return itemLevel_; }
    MenuItemSpriteExt* getItemButton() const { return itemButton_; }

    void onExit() override;

protected:
    virtual void itemMenuItemAction();
    virtual Node* createBackgroundNode();
    virtual float getItemScale() const { return 1; }
    /// In units.
    virtual Vec2 getInfoPosition() const { return {180, 180}; }
    virtual Vec2 getItemPosition() const;
    void updateItemSprite();
    /// Its buttons, in the order in which a touch finds them.
    void addButton(MenuItemSpriteExt* button) { buttons_.push_back(button); }

    ItemID itemID_ = 0;
    ItemLevel itemLevel_ = 0;
    Node* background_ = nullptr;
    SpriteExt* itemSprite_ = nullptr;
    MenuItemSpriteExt* itemButton_ = nullptr;
    MenuItemSpriteExt* infoButton_ = nullptr;

private:
    bool onTouchBegan(Touch& touch);
    void onTouchMoved(Touch& touch);
    void onTouchEnded(Touch& touch);
    void stopFollowing();
    bool isShownOnScreen() const;
    MenuItemSpriteExt* getItemForTouch(Vec2 point) const;
    void select(MenuItemSpriteExt* button);

    std::vector<MenuItemSpriteExt*> buttons_;
    bool tracking_ = false;
    MenuItemSpriteExt* touchedButton_ = nullptr;
    Vec2 touchStart_;
};

/// A place of the producer shelf: its main producer, or the town level that opens it.
class MergeInventoryProduceNode : public MergeInventoryBaseNode {
public:
    static MergeInventoryProduceNode* create();
    bool initNode() override;
    void reloadProduce(ItemID producerID, int unlockLevel);
    void reloadProduce();
    bool isLocked() const;

protected:
    Node* createBackgroundNode() override;
    float getItemScale() const override { return 0.9f; }
    Vec2 getInfoPosition() const override { return {228, 272}; }
    Vec2 getItemPosition() const override;

private:
    void showLocked(bool locked);

    ItemID producerID_ = 0;
    int unlockLevel_ = 0;
    SpriteExt* lockSprite_ = nullptr;
    LabelExt* lockLabel_ = nullptr;
};

/// A whole tool and how many the player holds. It can only be looked at.
class MergeInventoryToolNode : public MergeInventoryBaseNode {
public:
    static MergeInventoryToolNode* create(ItemID id, ItemLevel level);
    using MergeInventoryBaseNode::initNode;
    bool initNode(ItemID id, ItemLevel level);

protected:
    Vec2 getInfoPosition() const override { return {180, 200}; }
};

/// A slot: its item, an empty open slot, the next one to buy, or one locked beyond it.
class MergeInventoryItemNode : public MergeInventoryBaseNode {
public:
    std::function<void(int slot)> slotTapCallback;
    std::function<void(int slot)> newSlotCallback;

    static MergeInventoryItemNode* create();
    void reloadNode(int slot);
    int getSlot() const { return slot_; }
    MenuItemSpriteExt* getUnlockButton() const { return unlockButton_; }

protected:
    void itemMenuItemAction() override;

private:
    void showCount(int uses);
    void showLocked();
    void showNewSlot(int price);
    void showItemBg();
    void newSlotAction();

    int slot_ = -1;
    SpriteExt* itemBg_ = nullptr;
    SpriteExt* lockedBg_ = nullptr;
    SpriteExt* countBadge_ = nullptr;
    VTLabelSpriteFrame* countLabel_ = nullptr;
    LabelExt* newSlotLabel_ = nullptr;
    MenuItemSpriteExt* unlockButton_ = nullptr;
    CoinsLabel* priceLabel_ = nullptr;
};

}  // namespace plumvale
