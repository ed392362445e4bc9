#include "merge-ui/panel/MergeItemInfoPanel.h"

#include <cmath>
#include <utility>

#include "app/DeviceTime.h"
#include "engine/graphics/SheetCache.h"
#include "merge-ui/board/MergeItemNode.h"
#include "merge-ui/panel/MergeItemInfoButtons.h"
#include "ui-lib/text/Typesetting.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

// In units of the panel, which is 257 high and at least 1100 wide.
constexpr float kHeight = 257;
constexpr float kTextX = 40;
/// From the panel's end to the middle of its button.
constexpr float kButtonEndInset = 130;
/// Low enough that a caption over the button, tails and marks included, has room under the panel's rim.
constexpr float kButtonY = 92;
constexpr float kButtonHeight = 166;
constexpr float kButtonTop = kButtonY + kButtonHeight / 2;
/// The panel's rim, inside its picture's edge, and its lip at the foot, which is thicker.
constexpr float kRim = 8;
constexpr float kFootRim = 24;
/// What a caption keeps from the rim at the panel's end.
constexpr float kCaptionEndGap = 12;
constexpr const char* kPanelPicture = "MergeGameLayer/ItemInfo/infoBg.png";
/// The panel's picture rounds its corners off by this share of its own width, which it keeps however it stretches.
constexpr float kCornerShare = 44.f / 200;
constexpr float kTitleY = 240;
constexpr float kTitleHeight = 126;
constexpr float kTitleTop = kTitleY + kTitleHeight / 2;
/// What the name keeps from the board's frame that comes down over its ribbon, its ink's marks included.
constexpr float kTitleInkGap = 4;
/// The ribbon's outline, inside its picture's edge, with the light above and the shade below that its face takes
/// inside it, off which the name's ink keeps a clearance: the eye joins the name's outline and the shade's blue.
constexpr float kTitleRim = 14;
/// The ribbon's picture rounds its ends off about centres this far in from its corners, which keep their size however
/// it stretches.
constexpr float kTitleCorner = kTitleHeight / 2;
constexpr float kTitleMinWidth = 450;
constexpr float kTitleMaxWidth = 750;
/// What a ribbon that grows with its name keeps from the button's caption, or from the panel's end.
constexpr float kTitleGap = 16;
/// Of the ribbon's width, what the name leaves for the space before it and the info button after it.
constexpr float kTitleTextMargin = 170;
constexpr float kInfoButtonInset = 70;
constexpr float kUndoIconX = 160;
constexpr float kUndoTextX = 300;
constexpr int kMenuZOrder = 10;

constexpr LabelStyle kHintStyle{.size = 60, .color = kInfoLabelColor4B, .align = HAlign::Left, .lineSpacing = -10};
constexpr float kHintHeight = 180;
/// What a text that runs across the panel leaves at its end, and what the description leaves for the button.
constexpr float kTextEndGap = 60;
constexpr float kTextButtonRoom = 240;
/// Room between lines for the marks over capitals ("È", "Ó") and for Russian's low tails.
constexpr LabelStyle kPanelInfoStyle{.size = 60, .color = kInfoLabelColor4B, .align = HAlign::Left, .lineSpacing = -2};
/// Low enough under the title's ribbon that the marks over a first line keep off it.
constexpr float kInfoY = 96;
constexpr float kInfoHeight = 160;
constexpr LabelStyle kPanelTitleStyle{.size = 60, .outline = {{36, 104, 187}, 4}};
constexpr LabelStyle kCaptionStyle{.size = 56, .color = kInfoLabelColor4B, .fitWidth = 210};
constexpr LabelStyle kUndoStyle{
    .size = 80, .color = kInfoLabelColor4B, .fitBox = {550, 180}, .align = HAlign::Left, .lineSpacing = -15};
constexpr LabelStyle kTimeStyle{.size = 55, .typeface = Typeface::Latin, .outline = {{18, 142, 30}, 4}};
constexpr LabelStyle kUnitStyle{.size = {55, {{lang::Th, 65}}}, .outline = {{18, 142, 30}, 4}};

/// What the description says after "it merges", for the first kind that matches.
struct InfoText {
    bool (*matches)(MergeItemData& item, const MergeTilePageData* page);
    const char* key;
    /// Filled with what the item pays.
    bool withCurrency = false;
    /// Joined to what comes before with a space.
    bool spaced = true;
};

constexpr InfoText kInfoTexts[] = {
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemBubble(); }, "ItemInfoPanel.Bubble"},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemProduce() && item.isItemProduceMultiple(); },
     "ItemInfoPanel.MultipleProduce"},
    {[](MergeItemData& item, const MergeTilePageData*) {
         return item.isItemProduce() && item.getItemProduceType() == ProduceType::Automatic;
     },
     "ItemInfoPanel.AutoProduce"},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemProduce(); }, "ItemInfoPanel.Produce"},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemBox() && !item.getBoxData()->isLocked(); },
     "ItemInfoPanel.Produce"},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemBox() && item.getBoxData()->isUnlocking(); },
     "ItemInfoPanel.BoxUnlocking"},
    {[](MergeItemData& item, const MergeTilePageData* page) {
         return item.isItemBox() && page && const_cast<MergeTilePageData*>(page)->checkUnlockingBoxItem();
     },
     "ItemInfoPanel.BoxWait"},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemBox(); }, "ItemInfoPanel.BoxUnlock"},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemCoin(); }, "ItemInfoPanel.CollectCoins",
     true},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemEnergy(); }, "ItemInfoPanel.CollectEnergy",
     true},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemCash(); }, "ItemInfoPanel.CollectCash",
     true},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemTool() && item.isMaxLevel(); },
     "ItemInfoPanel.CollectTool", false, false},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemTool(); }, nullptr},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemRainbow(); }, "ItemRainbow.info", false,
     false},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemScissors(); }, "ItemScissors.info", false,
     false},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemChoice(); }, "ItemChoice.info", false,
     false},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemChest(); }, "ItemChest.info", false, false},
    {[](MergeItemData& item, const MergeTilePageData*) { return item.isItemPinataStick(); },
     "ItemInfoPanel.CollectSticks", true},
};

void append(std::string& text, const std::string& more, bool spaced) {
    if (spaced && !text.empty() && currentTypesetting().writesSpaces) text += ' ';
    text += more;
}

std::string describe(MergeItemData& item, const MergeTilePageData* page) {
    std::string text;
    const bool mayMerge = !item.isItemBox() || item.getBoxData()->canMerge();
    if (!item.isMaxLevel() && !item.isItemBubble() && mayMerge) text = mergeText("ItemInfoPanel.Merge");
    const auto* kind = std::ranges::find_if(kInfoTexts, [&](const InfoText& row) { return row.matches(item, page); });
    if (kind != std::end(kInfoTexts) && kind->key) {
        append(text, kind->withCurrency ? mergeText(kind->key, item.getCurrency()) : mergeText(kind->key),
               kind->spaced);
    }
    if (item.isMaxLevel() && !item.isItemBubble() && !item.isItemSpecial()) {
        append(text, mergeText("ItemInfoPanel.MaxLevel"), true);
    }
    return text;
}

/// A box's wait, in the largest unit that it fills.
std::pair<int, std::string> unlockTime(int seconds) {
    if (seconds >= kSecondsPerHour) return {seconds / kSecondsPerHour, dateText("Hours.Short")};
    if (seconds >= kSecondsPerMinute) return {seconds / kSecondsPerMinute, dateText("Minutes.Short")};
    return {seconds, dateText("Seconds.Short")};
}

/// How far a corner of that radius takes the panel's face in from its rim, at that depth under the face's top.
float cornerInset(float radius, float depth) {
    if (depth >= radius) return 0;
    const float rise = radius - depth;
    return radius - std::sqrt(radius * radius - rise * rise);
}

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

bool MergeItemInfoPanel::init(MergeTilePageData* page, float width) {
    page_ = page;
    width_ = std::max(width, kLeastWidth);
    return initPanel();
}

bool MergeItemInfoPanel::initPanel() {
    setContentSize(unitSize(width_, kHeight));
    titleHeight_ = kTitleHeight;
    setCascadeOpacity(true);
    background_ = place(Scale9SpriteExt::createStretched(kPanelPicture, getContentSize()), this, Spot(Vec2{}),
                        anchor::kBottomLeft);
    if (const SpriteFrame* picture = SheetCache::find(kPanelPicture))
        cornerRadius_ = kCornerShare * inUnits(picture->size().width);
    menu_ = place(Menu::create(), this, Spot(Vec2{}), {anchor::kBottomLeft, kMenuZOrder});
    menu_->setContentSize(getContentSize());
    hintLabel_ =
        place(makeText(mergeText("ItemInfoPanel.Info"), kHintStyle.boxed(width_ - kTextX - kTextEndGap, kHintHeight)),
              this, {kTextX, kMid}, anchor::kLeft);
    infoLabel_ = place(makeText("", kPanelInfoStyle), this, {kTextX, kInfoY}, anchor::kLeft);
    reload();
    return true;
}

void MergeItemInfoPanel::updatePanel(MergeItemNode* node) {
    selectedNode_ = node;
    // The undo is offered until the player turns to another item.
    removedNode_ = nullptr;
    reload();
}

void MergeItemInfoPanel::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

void MergeItemInfoPanel::reload() {
    hiddenCancel();
    hiddenDelete();
    hiddenSell();
    hiddenOpen();
    if (removedNode_) {
        hiddenTitle();
        hiddenInfo1();
        hiddenInfo2();
        return showCancel();
    }
    MergeItemData* item = selectedNode_ ? selectedNode_->getItemData() : nullptr;
    if (!item || item->getItemLockedLevel() == ItemLockedLevel::Covered) {
        hiddenTitle();
        return showInfo1(item ? "ItemInfoPanel.Locked" : "ItemInfoPanel.Info");
    }
    if (item->isItemBox()) {
        MergeBoxData* box = item->getBoxData();
        if (!item->isLocked() && box->isLocked() && !box->isUnlocking() && !page_->checkUnlockingBoxItem()) showOpen();
    } else if (!item->isItemBubble() && !item->isLocked()) {
        // Brings a producer's recharge up to date.
        if (item->isItemProduce()) item->getCapacity();
        if (item->canSell()) {
            showSell();
        } else if (item->canDelete()) {
            showDelete();
        }
    }
    // The name's ribbon runs as far as the button's caption lets it.
    showTitle();
    showInfo2();
}

void MergeItemInfoPanel::showInfo1(std::string_view key) {
    hiddenInfo2();
    hintLabel_->setString(mergeText(key));
    hintLabel_->setVisible(true);
}

void MergeItemInfoPanel::hiddenInfo1() {
    hintLabel_->setVisible(false);
}

void MergeItemInfoPanel::showTitle() {
    MergeItemData* item = selectedNode_->getItemData();
    if (!titleBackground_) {
        titleBackground_ = place(Scale9SpriteExt::createStretched("MergeGameLayer/ItemInfo/titleBg.png", {}), this,
                                 {0, kTitleY}, anchor::kLeft);
        titleBackground_->setCascadeOpacity(true);
        titleLabel_ = place(makeText("", kPanelTitleStyle), titleBackground_, {kTextX, kMid}, anchor::kLeft);
        infoButton_ = place(MenuItemSpriteExt::create(
                                "MergeGameLayer/ItemInfo/icon_info.png", [this] { infoAction(); }, unitSize(120, 120)),
                            menu_, {0, kTitleY});
    }
    titleBackground_->setVisible(true);
    infoButton_->setVisible(true);
    const std::string name = MergeItemRes::getItemName(item->getItemID(), item->getItemLevel());
    const bool hasLevels = item->getMaxLevel() >= 2;
    titleLabel_->setPerfectWidth(0);
    titleLabel_->setWidestLineAtTheFloor(units(titleEnd() - kTitleTextMargin));
    titleLabel_->setString(hasLevels ? name + " " + mergeText("ItemInfoPanel.Level", item->getItemLevel()) : name);
    float width = std::clamp(inUnits(titleLabel_->width()) + 200, kTitleMinWidth, kTitleMaxWidth);
    // Clear of the info button at its end.
    titleLabel_->setPerfectWidth(units(width - kTitleTextMargin));
    // One that the smallest size that reads sets on more than two lines takes the longest ribbon.
    if (titleLabel_->lineCount() > 2) titleLabel_->setPerfectWidth(units(titleEnd() - kTitleTextMargin));
    // A name that keeps to one line at the smallest size that reads takes a longer ribbon.
    width = std::max(width, inUnits(titleLabel_->width() * titleLabel_->getScaleX()) + kTitleTextMargin);
    titleWidth_ = width;
    layOutTitle();
}

void MergeItemInfoPanel::layOutTitle() {
    // The name's ink, marks and outline included, keeps clear of the ribbon's rim, round its rounded end too. A ribbon
    // too low for it grows up into what the board's frame leaves over it, then down from its top.
    const float margin = kTitleRim + titleRimClearance();
    const std::optional<Rect> ink = glyphsInkBox(*titleLabel_);
    const float inkHeight = ink ? inUnits(ink->size.height) : 0;
    const float frameCeiling = frameBottom_ - kTitleInkGap;
    const float headroom = std::max(0.f, frameCeiling - (kTitleTop - margin));
    const float lift = std::clamp(inkHeight + 2 * margin - kTitleHeight, 0.f, headroom);
    const float top = kTitleTop + lift;
    const float ceiling = std::min(top - margin, frameCeiling);
    titleHeight_ = std::max(kTitleHeight, kTitleTop - (ceiling - inkHeight - margin));
    const float bottom = kTitleTop - titleHeight_;
    const float height = top - bottom;
    titleLabel_->setPositionX(units(kTextX));
    centreInkBetween(*titleLabel_, units(margin), units(ceiling - bottom));
    const float shift = inUnits(inkPastRoundEnd(*titleLabel_, units(kTitleCorner, kTitleCorner),
                                                units(height - kTitleCorner), units(kTitleCorner - margin)));
    titleLabel_->setPositionX(units(kTextX + shift));
    // The ribbon runs on to the info button by what the name moves in from its end.
    const float width = titleWidth_ + shift;
    const float middle = bottom + height / 2;
    titleBackground_->setPreferredSize(unitSize(width, height));
    titleBackground_->setPositionY(units(middle));
    infoButton_->setPosition(units(width - kInfoButtonInset, middle));
}

void MergeItemInfoPanel::keepTitleUnder(float frameBottom) {
    frameBottom_ = inUnits(frameBottom);
    if (titleLabel_ && titleBackground_->isVisible()) layOutTitle();
}

float MergeItemInfoPanel::titleRimClearance() const {
    return std::max(kTitleInkGap, inUnits(kOwnColourClearance / titleBackground_->toWorldTransform().xAxis.length()));
}

float MergeItemInfoPanel::titleEnd() const {
    float end = width_ - kRim - kTitleGap;
    for (const LabelExt* caption : {deleteCaption_, sellCaption_, openCaption_}) {
        if (!caption || !caption->isVisible()) continue;
        if (const std::optional<Rect> ink = glyphsInkBox(*caption)) end = inUnits(ink->left()) - kTitleGap;
    }
    return end;
}

void MergeItemInfoPanel::hiddenTitle() {
    setShown(titleBackground_, false);
    setShown(infoButton_, false);
}

float MergeItemInfoPanel::buttonX() const {
    return width_ - kButtonEndInset;
}

bool MergeItemInfoPanel::isAnyButtonShown() const {
    for (const Node* button : {static_cast<const Node*>(sellButton_), static_cast<const Node*>(deleteButton_),
                               static_cast<const Node*>(cancelButton_), static_cast<const Node*>(openButton_)}) {
        if (button && button->isVisible()) return true;
    }
    return false;
}

void MergeItemInfoPanel::showInfo2() {
    hiddenInfo1();
    infoLabel_->setVisible(true);
    // Styling lays the text out again, and a merge selects an item: only a new box needs it.
    // The room that the panel may grow into is the box's too, for a description of more lines than the panel holds.
    const Size box{width_ - kTextX - (isAnyButtonShown() ? kTextButtonRoom : kTextEndGap),
                   kInfoHeight - (titleHeight_ - kTitleHeight) + growthRoom_};
    if (std::exchange(infoBox_, box) != box) infoLabel_->setStyle(kPanelInfoStyle.boxed(box.width, box.height));
    // What the name's ribbon takes below its usual height it takes from the top of the box.
    infoLabel_->setPositionY(units(kInfoY - (titleHeight_ - kTitleHeight) / 2));
    infoLabel_->setString(describe(*selectedNode_->getItemData(), page_));
    layOutDescription();
}

void MergeItemInfoPanel::layOutDescription() {
    setGrowth(0);
    const std::optional<Rect> ink = glyphsInkBox(*infoLabel_);
    if (!ink) return;
    const float top = kTitleTop - titleHeight_ - kInkClearance;
    const float bottom = kFootRim + kInkClearance;
    if (inUnits(ink->bottom()) >= bottom && inUnits(ink->top()) <= top) return;
    setGrowth(std::clamp(inUnits(ink->size.height) - (top - bottom), 0.f, growthRoom_));
    centreInkBetween(*infoLabel_, units(bottom - growth_), units(top));
}

void MergeItemInfoPanel::setGrowth(float growth) {
    growth_ = growth;
    background_->setPreferredSize(unitSize(width_, kHeight + growth));
    background_->setPositionY(-units(growth));
}

void MergeItemInfoPanel::mayGrowDownTo(float floor) {
    growthRoom_ = std::max(0.f, -inUnits(floor));
}

void MergeItemInfoPanel::hiddenInfo2() {
    infoLabel_->setVisible(false);
    setGrowth(0);
}

LabelExt* MergeItemInfoPanel::showCaption(LabelExt*& label, std::string_view key) {
    if (!label) label = place(makeText(mergeText(key), kCaptionStyle), this, {buttonX(), kButtonTop});
    // Its tails keep off the button, and its marks off the rim; one that the smallest size that reads leaves wider than
    // the room keeps off the panel's end, where its corner rounds off up at the caption's height.
    label->setPositionX(units(buttonX()));
    centreInkBetween(*label, units(kButtonTop), units(kHeight - kRim));
    if (const std::optional<Rect> ink = glyphsInkBox(*label)) {
        const float depth = kHeight - kRim - inUnits(ink->top());
        const float end = units(width_ - kRim - cornerInset(cornerRadius_, depth) - kCaptionEndGap);
        if (ink->right() > end) label->setPositionX(label->getPosition().x - (ink->right() - end));
    }
    label->setVisible(true);
    return label;
}

void MergeItemInfoPanel::showOpen() {
    showCaption(openCaption_, "ItemInfoPanel.Open");
    hiddenOpen();
    openButton_ = place(MenuItemSpriteExt::create("MergeGameLayer/ItemInfo/buttonBg_2.png", [this] { openAction(); }),
                        menu_, {buttonX(), kButtonY});
    place("MergeGameLayer/ItemInfo/icon_clock.png", openButton_);
    const auto [amount, unit] = unlockTime(selectedNode_->getItemData()->getBoxData()->getUnlockCDCfg());
    const float unitShift = perLanguage(0, {{lang::Cjk, -0.5f}, {lang::Hi, -2}});
    auto* row = GridNode::createWithNodes(
        units(4), {makeText(std::to_string(amount), kTimeStyle), makeText(unit, kUnitStyle)}, {0, unitShift});
    row->setPerfectWidth(units(120));
    place(row, openButton_, {kMid, 35});
    openCaption_->setVisible(true);
}

void MergeItemInfoPanel::hiddenOpen() {
    setShown(openCaption_, false);
    if (openButton_) openButton_->removeFromParent();
    openButton_ = nullptr;
}

void MergeItemInfoPanel::showSell() {
    showCaption(sellCaption_, "ItemInfoPanel.Sell");
    if (!sellButton_)
        sellButton_ = place(MergeSellButton::create([this] { sellAction(); }), menu_, {buttonX(), kButtonY});
    sellButton_->setVisible(true);
    sellButton_->updateCash(selectedNode_->getItemData()->getSellPrice());
}

void MergeItemInfoPanel::hiddenSell() {
    setShown(sellCaption_, false);
    setShown(sellButton_, false);
}

void MergeItemInfoPanel::showDelete() {
    showCaption(deleteCaption_, "ItemInfoPanel.Delete");
    if (!deleteButton_) {
        deleteButton_ =
            place(MenuItemSpriteExt::create("MergeGameLayer/ItemInfo/button_delete.png", [this] { deleteAction(); }),
                  menu_, {buttonX(), kButtonY});
    }
    deleteButton_->setVisible(true);
}

void MergeItemInfoPanel::hiddenDelete() {
    setShown(deleteCaption_, false);
    setShown(deleteButton_, false);
}

void MergeItemInfoPanel::showCancel() {
    MergeItemData* item = removedNode_->getItemData();
    const std::string picture = MergeItemRes::getItemSpriteFrameName(item->getItemID(), item->getItemLevel());
    if (!cancelIcon_) {
        cancelIcon_ = place(SpriteExt::createWithSpriteFrameName(picture), this, {kUndoIconX, kMid});
        cancelIcon_->setScale(MergeItemRes::getItemResScale(item->getItemID()));
    } else if (SpriteFrame* frame = SheetCache::find(picture)) {
        cancelIcon_->setSpriteFrame(frame);
    }
    cancelIcon_->setVisible(true);
    const bool sold = item->canSell();
    LabelExt*& text = sold ? soldLabel_ : removedLabel_;
    if (!text) {
        text = place(makeText(mergeText(sold ? "ItemInfoPanel.Sold" : "ItemInfoPanel.Removed"), kUndoStyle), this,
                     {kUndoTextX, kMid}, anchor::kLeft);
    }
    text->setVisible(true);
    if (!cancelButton_) {
        cancelButton_ = place(MergeCancelButton::create([this] { cancelAction(); }), menu_, {buttonX(), kMid});
    }
    cancelButton_->setVisible(true);
    cancelButton_->updateCash(item->getSellPrice());
}

void MergeItemInfoPanel::hiddenCancel() {
    for (Node* part : {static_cast<Node*>(cancelIcon_), static_cast<Node*>(soldLabel_),
                       static_cast<Node*>(removedLabel_), static_cast<Node*>(cancelButton_)}) {
        setShown(part, false);
    }
}

// ---- The buttons

MergeItemNode* MergeItemInfoPanel::actionableNode() const {
    MergeItemNode* node = selectedNode_;
    if (!node || removedNode_ || node->getStatus() != ItemStatus::AtRest || !node->getParent()) return nullptr;
    return node;
}

void MergeItemInfoPanel::infoAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (MergeItemNode* node = actionableNode(); node && infoCallback) infoCallback(node);
}

void MergeItemInfoPanel::removeWith(const ItemCallback& callback) {
    MergeItemNode* node = actionableNode();
    if (!node || !callback) return;
    callback(node);
    removedNode_ = node;
    selectedNode_ = nullptr;
    reload();
}

void MergeItemInfoPanel::sellAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    removeWith(sellCallback);
}

void MergeItemInfoPanel::deleteAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    removeWith(deleteCallback);
}

void MergeItemInfoPanel::cancelAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    const Retained<MergeItemNode> removed = removedNode_;
    // Not while it is still vanishing.
    if (!removed || removed->getStatus() != ItemStatus::AtRest) return;
    if (cancelCallback) cancelCallback(removed);
    removedNode_ = nullptr;
    selectedNode_ = nullptr;
    reload();
}

void MergeItemInfoPanel::openAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    MergeItemNode* node = actionableNode();
    if (!node) return;
    if (openCallback) openCallback(node);
    reload();
}

}  // namespace plumvale
