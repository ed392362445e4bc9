/*
 * Draws the single squares of the inventory and turns touches on them into button presses. The
 * base square builds the item and info buttons and follows the finger itself, dropping the touch
 * once it becomes a scroll; the producer, tool and slot squares add their locks, counts and prices
 * on top. Squares are refilled rather than rebuilt, so each reload has to show or hide whatever an
 * earlier one left behind. Button actions read the square's fields at the press and pass them to
 * callbacks set by the owner.
 */
#include "merge-ui/inventory/MergeInventoryNodes.h"

#include "app/DataManager.h"
#include "engine/input/Listener.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/storage/MergeInventoryData.h"
#include "town/TownLevel.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/counters/CoinsLabel.h"
#include "ui/merge/MergeItemRes.h"

namespace plumvale {
namespace {

/// A finger that moves this far, in points, scrolls the table instead of tapping.
constexpr float kTapSlop = 5;
constexpr float kItemButtonSide = 150;
// The label is scaled by kPriceScale after it is made, so this width comes out on the button as
// 314.2857 * 0.7 = 220.
constexpr float kPriceWidth = 314.2857f;
constexpr float kPriceScale = 0.7f;
constexpr Color kUnavailableColor{128, 128, 128};

constexpr LabelStyle kLockStyle{.size = 40, .color = {188, 101, 63}, .fitBox = {190, 80}};
constexpr LabelStyle kNewSlotStyle{.size = 52,
                                   .color = {231, 246, 255},
                                   .outline = {{21, 82, 131}, 4},
                                   .shadow = {{21, 82, 131}, 0, -3},
                                   .fitWidth = 240};

// Fetched anew at each call instead of being kept, so a reload reads the merge data that is
// current then.
MergeInventoryData* inventory() {
    return DataManager::currentMergeData()->getInventoryData();
}

}  // namespace

// Any square

bool MergeInventoryBaseNode::initNode() {
    background_ = createBackgroundNode();
    // Comes before the buttons are placed, because getItemPosition works from the content size: a
    // background 200 units wide puts the item at 100.
    setContentSize(background_->getContentSize());
    place(background_, this, {0, 0}, anchor::kBottomLeft);
    setCascadeOpacity(true);

    itemButton_ = place(MenuItemSpriteExt::create(Node::create(unitSize(kItemButtonSide, kItemButtonSide)),
                                                  [this] { itemMenuItemAction(); }),
                        this, Spot(getItemPosition()));
    infoButton_ = MenuItemSpriteExt::create(
        "MergeInventoryAlert/button_help.png",
        [this] {
            SoundManager::playEffect(SoundEffect::ButtonClick);
            if (infoCallback) infoCallback(itemID_, itemLevel_);
        },
        unitSize(110, 110));
    place(infoButton_, this, Spot(units(getInfoPosition())), 5);
    addButton(infoButton_);
    addButton(itemButton_);

    TouchListener* listener = addTouchListener();
    listener->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](Touch&) { stopFollowing(); };
    return true;
}

Node* MergeInventoryBaseNode::createBackgroundNode() {
    return Node::create(unitSize(200, 200));
}

Vec2 MergeInventoryBaseNode::getItemPosition() const {
    return {getContentSize().width / 2, getContentSize().height / 2};
}

void MergeInventoryBaseNode::reload(ItemID id, ItemLevel level) {
    itemID_ = id;
    itemLevel_ = level;
    updateItemSprite();
}

// An empty frame name stands for no item, which is the case with id 0 or level 0. Both buttons are
// then hidden, and the old sprite goes with them as a child of the item button.
void MergeInventoryBaseNode::updateItemSprite() {
    std::string frame;
    if (itemID_ != 0 && itemLevel_ > 0) {
        // The item's pictures are loaded before a frame of theirs is asked for.
        MergeItemRes::loadItemRes(itemID_);
        frame = MergeItemRes::getItemSpriteFrameName(itemID_, itemLevel_);
    }
    itemButton_->setVisible(!frame.empty());
    infoButton_->setVisible(!frame.empty());
    if (frame.empty()) return;
    if (!itemSprite_) itemSprite_ = place(SpriteExt::create(), itemButton_);
    itemSprite_->setSpriteFrame(frame);
    itemSprite_->setScale(MergeItemRes::getItemResScale(itemID_) * getItemScale());
}

void MergeInventoryBaseNode::itemMenuItemAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (tapCallback) tapCallback(this);
}

// Following a touch

bool MergeInventoryBaseNode::isShownOnScreen() const {
    // A hidden ancestor leaves the square's own flag untouched, so the whole chain of parents has
    // to be checked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return isOnStage();
}

// Hidden and disabled buttons are passed over. Where two overlap, the one earlier in buttons_ gets
// the touch.
MenuItemSpriteExt* MergeInventoryBaseNode::getItemForTouch(Vec2 point) const {
    for (MenuItemSpriteExt* button : buttons_) {
        if (button->isVisible() && button->isEnabled() && button->getWorldBox().contains(point)) return button;
    }
    return nullptr;
}

void MergeInventoryBaseNode::select(MenuItemSpriteExt* button) {
    // Moves within the same button end here, so selected() is not called again for each of them.
    if (button == touchedButton_) return;
    if (touchedButton_) touchedButton_->unselected();
    touchedButton_ = button;
    if (button) button->selected();
}

bool MergeInventoryBaseNode::onTouchBegan(Touch& touch) {
    // While one finger is being followed, a second one is refused.
    if (tracking_ || !isShownOnScreen()) return false;
    // A touch that starts beside the buttons belongs to the table alone.
    MenuItemSpriteExt* button = getItemForTouch(touch.location());
    if (!button) return false;
    tracking_ = true;
    touchStart_ = touch.location();
    select(button);
    return true;
}

void MergeInventoryBaseNode::onTouchMoved(Touch& touch) {
    if (!tracking_) return;
    // Measured from where the touch began, not along its path: 3 points across and 4 up is exactly
    // 5 and already ends it. tracking_ is then false, so coming back does not revive the tap.
    if (touch.location().distanceTo(touchStart_) >= kTapSlop) return stopFollowing();
    select(getItemForTouch(touch.location()));
}

void MergeInventoryBaseNode::onTouchEnded(Touch&) {
    // Copied first, since stopFollowing clears touchedButton_. The press runs last because its
    // callback may reload this very square.
    MenuItemSpriteExt* button = tracking_ ? touchedButton_ : nullptr;
    stopFollowing();
    // Only a button that the finger still rests on.
    if (button) button->activate();
}

void MergeInventoryBaseNode::stopFollowing() {
    tracking_ = false;
    select(nullptr);
}

// A square taken off the stage in mid-touch may not see the touch end. Left at true, tracking_
// would make it refuse every later touch.
void MergeInventoryBaseNode::onExit() {
    stopFollowing();
    Node::onExit();
}

// A producer's place

MergeInventoryProduceNode* MergeInventoryProduceNode::create() {
    auto* node = make<MergeInventoryProduceNode>();
    return node->initNode() ? node : nullptr;
}

bool MergeInventoryProduceNode::initNode() {
    if (!MergeInventoryBaseNode::initNode()) return false;
    lockSprite_ = place("MergeInventoryAlert/icon_lock.png", this, {kMid, 190});
    lockLabel_ = place(makeText({}, kLockStyle), this, {kMid, 85});
    lockLabel_->setLineKerning(units(-10));
    return true;
}

Node* MergeInventoryProduceNode::createBackgroundNode() {
    return SpriteExt::create("MergeInventoryAlert/ProduceBg.png");
}

Vec2 MergeInventoryProduceNode::getItemPosition() const {
    return {getContentSize().width / 2, units(140)};
}

// The unlock level itself is enough: with unlockLevel_ 30, town level 29 is locked and 30 is open.
bool MergeInventoryProduceNode::isLocked() const {
    return currentTownLevel() < unlockLevel_;
}

void MergeInventoryProduceNode::reloadProduce(ItemID producerID, int unlockLevel) {
    producerID_ = producerID;
    unlockLevel_ = unlockLevel;
    reloadProduce();
}

// Redraws the producer set last, so it can be called alone once the inventory has changed. Id 0
// marks a place with no producer and hides the whole square.
void MergeInventoryProduceNode::reloadProduce() {
    setVisible(producerID_ != 0);
    if (producerID_ == 0) return;
    if (isLocked()) {
        // This branch returns before reload, so the buttons of a producer shown earlier have to be
        // hidden here.
        itemButton_->setVisible(false);
        infoButton_->setVisible(false);
        return showLocked(true);
    }
    showLocked(false);
    reload(producerID_, MergeConfig::shareInstance()->getItemMaxLevel(producerID_));
    const bool isStored = inventory()->checkProduceItem(producerID_);
    // Only the item button is disabled; the info button still answers for a producer that is not
    // stored.
    itemButton_->setEnabled(isStored);
    // The sprite is missing if no frame was found. White undoes the grey of an earlier reload.
    if (itemSprite_) itemSprite_->setColor(isStored ? color::kWhite : kUnavailableColor);
}

void MergeInventoryProduceNode::showLocked(bool locked) {
    lockSprite_->setVisible(locked);
    lockLabel_->setVisible(locked);
    if (locked) lockLabel_->setString(mergeText("ItemInventory.UnlockInfo", unlockLevel_));
}

// A tool

MergeInventoryToolNode* MergeInventoryToolNode::create(ItemID id, ItemLevel level) {
    auto* node = make<MergeInventoryToolNode>();
    return node->initNode(id, level) ? node : nullptr;
}

bool MergeInventoryToolNode::initNode(ItemID id, ItemLevel level) {
    if (!MergeInventoryBaseNode::initNode()) return false;
    reload(id, level);
    Node* plate = place("MergeInventoryAlert/priceBg.png", this, {kMid, 20});
    // The count is read once, here, so a later change shows only on a newly made node.
    place(VTLabelSpriteFrame::create(util::Format("x{0}", inventory()->getToolCount(id)),
                                     "MergeInventoryAlert/MergeToolNumber/"),
          plate);
    // getItemForTouch skips a disabled button, which leaves a tool with just its info button.
    itemButton_->setEnabled(false);
    return true;
}

// A slot

MergeInventoryItemNode* MergeInventoryItemNode::create() {
    auto* node = make<MergeInventoryItemNode>();
    return node->initNode() ? node : nullptr;
}

// Slots below the capacity are open, the one at the capacity is for sale and those beyond are
// locked. With capacity 6, slots 0 to 5 are open, 6 shows a price and 7 onwards only the lock.
void MergeInventoryItemNode::reloadNode(int slot) {
    slot_ = slot;
    MergeItemData* item = inventory()->getItemDataCache(slot);
    reload(item ? item->getItemID() : 0, item ? item->getItemLevel() : 0);
    showCount(item ? item->getLimitedUses() : 0);

    const int capacity = inventory()->getCapacity();
    if (slot < capacity) return showItemBg();
    showLocked();
    // Follows showLocked, which hides the label and button that this shows again. Prices are
    // looked up counting from 1, so slot 6 asks for 7.
    if (slot == capacity) showNewSlot(MergeConfig::getInventoryUnlockCoins(slot + 1));
}

// Reports the slot number through slotTapCallback; tapCallback is not used for slots.
void MergeInventoryItemNode::itemMenuItemAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (slotTapCallback) slotTapCallback(slot_);
}

// The badge is made the first time an item has more than one use and then kept, hidden for 0 or 1.
void MergeInventoryItemNode::showCount(int uses) {
    const bool shows = uses > 1;
    if (shows && !countBadge_) {
        countBadge_ = place("MergeInventoryAlert/countBg.png", this, {175, 40}, 10);
        countLabel_ = place(VTLabelSpriteFrame::create({}, "MergeInventoryAlert/CountNumber/"), countBadge_);
    }
    if (!countBadge_) return;
    countBadge_->setVisible(shows);
    if (!shows) return;
    countLabel_->setString(std::to_string(uses));
    countLabel_->setPerfectWidth(units(55));
}

// The pieces of the other states are null until first needed, hence the checks. Placed at -1, the
// background stays behind the item button.
void MergeInventoryItemNode::showItemBg() {
    if (lockedBg_) lockedBg_->setVisible(false);
    if (newSlotLabel_) newSlotLabel_->setVisible(false);
    if (unlockButton_) unlockButton_->setVisible(false);
    if (!itemBg_) itemBg_ = place("MergeInventoryAlert/itemBg.png", this, {kMid, 50}, -1);
    itemBg_->setVisible(true);
}

void MergeInventoryItemNode::showLocked() {
    if (itemBg_) itemBg_->setVisible(false);
    if (newSlotLabel_) newSlotLabel_->setVisible(false);
    if (unlockButton_) unlockButton_->setVisible(false);
    if (!lockedBg_) lockedBg_ = place("MergeInventoryAlert/lockedBg.png", this, {kMid, 160}, -1);
    lockedBg_->setVisible(true);
}

void MergeInventoryItemNode::showNewSlot(int price) {
    // Label and button are made together, so one check covers both, and the button joins buttons_
    // just once.
    if (!newSlotLabel_) {
        // Over the button, so that a second line goes upwards, clear of it.
        newSlotLabel_ =
            place(makeText(mergeText("ItemInventory.NewSlot"), kNewSlotStyle), this, {kMid, 136}, anchor::kBottom);
        unlockButton_ =
            place(MenuItemSpriteExt::create("MergeInventoryAlert/button_unlock.png", [this] { newSlotAction(); }), this,
                  {kMid, 80});
        addButton(unlockButton_);
    }
    newSlotLabel_->setVisible(true);
    unlockButton_->setVisible(true);
    // The price may differ at each reload, so the label is replaced; without the removal, old
    // prices would pile up on the button.
    if (priceLabel_) priceLabel_->removeFromParent();
    priceLabel_ = place(CoinsLabel::createWithIcon(price, kPriceWidth, "Common/CoinsNumber2/", "Common/CoinsNumber3/"),
                        unlockButton_);
    priceLabel_->setScale(kPriceScale);
}

void MergeInventoryItemNode::newSlotAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (newSlotCallback) newSlotCallback(slot_);
}

}  // namespace plumvale
