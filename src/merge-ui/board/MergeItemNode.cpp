/*
 * Draws one item record as a tree of parts: the picture in the icon node, the icon node in the
 * overlay with most badges and glows, and the cover and checked mark directly on the node.
 * `updateNode` is the way from record to screen: it refreshes the picture, asks `looksOf` what the
 * item's kind shows, and calls the show or hide method for each part. Badges and glows are made
 * when first shown and afterwards only switched. `exchange`, `merge` and the setters of place and
 * status change the record alone, so the drawing follows at the next `updateNode`.
 */
#include "merge-ui/board/MergeItemNode.h"

#include "app/DataManager.h"
#include "engine/graphics/SheetCache.h"
#include "merge/MergeData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/merge/MergeItemRes.h"

namespace plumvale {
namespace {

/// The design that the badges' places are written for: one tile of 216.
constexpr float kDesignTile = 216;
// Marks the middle of the node on that axis; it is no coordinate, and `designPoint` tests for it
// before scaling.
constexpr float kMiddle = -1;
constexpr Color kLockedTint{200, 200, 200};
constexpr float kBubbleIconScale = 0.8f;
constexpr int kCoveredArtCount = 6;

/// Which of the covers' pictures an item shows: mixed from where it stands and what it is rather than drawn by
/// chance, so that a board saved alike looks alike at every visit.
int coveredArt(const MergeItemData& item) {
    // The casts keep the arithmetic unsigned, where overflow wraps and is well defined.
    std::uint32_t mix = static_cast<std::uint32_t>(item.getTilePosKey()) * 2654435761u;
    mix ^= static_cast<std::uint32_t>(item.getItemID()) * 40503u + static_cast<std::uint32_t>(item.getItemLevel());
    // Brings high bits down into the low ones before the remainder is taken. A remainder from 0 to
    // 5 becomes a picture from 1 to 6, the numbers that `kCoveredFrame` is filled with.
    mix ^= mix >> 15;
    return static_cast<int>(mix % kCoveredArtCount) + 1;
}

// The holder decides what a badge shares: one on the icon vanishes with a covered picture, one on
// the overlay is darkened with it, and one on the node has to be coloured separately.
enum class Holder { Icon, Overlay, Node };

struct BadgeLook {
    const char* frame;
    Holder holder;
    // Counts only among the children of the same holder.
    int zOrder;
    float x;
    float y;
};

/// By `Badge`, in its order.
constexpr BadgeLook kBadgeLooks[] = {
    {"MergeItem/max.png", Holder::Overlay, 5, 40, 30},
    {"MergeItem/exclamation.png", Holder::Overlay, 7, 175, 175},
    {"MergeItem/clock_1.png", Holder::Overlay, 4, 175, 175},
    {"MergeItem/countBg.png", Holder::Overlay, 6, 175, 40},
    {"MergeGameLayer/checked.png", Holder::Node, 6, kMiddle, 60},
    {"MergeItem/bubble.png", Holder::Icon, 2, kMiddle, kMiddle},
};

constexpr const char* kCountDigits = "MergeItem/CountNumber/";
constexpr float kCountWidth = 55;
constexpr const char* kLockedFrame = "MergeItem/locked_1.png";
constexpr const char* kCoveredFrame = "MergeItem/locked_2_{0}.png";

// The glows and their places.
constexpr int kProduceZOrder = 2;
// On the overlay, above the produce glow and below the badges, whose lowest order there is 4.
constexpr int kEnergyZOrder = 3;
constexpr float kEnergyX = 175;
constexpr float kEnergyY = 40;
constexpr const char* kProduceClip = "ProduceIdle";
constexpr int kLockedZOrder = 2;
// The overlay lies between the two covers: the locked one at 2 is behind the item's picture, this
// one at 4 is in front of it and its badges. The checked mark, at 6, stays above both.
constexpr int kCoveredZOrder = 4;
constexpr int kOverlayZOrder = 3;
constexpr int kIconZOrder = 1;

/// What each kind of item shows besides its picture; the first kind that matches counts.
struct Looks {
    bool energy = false;
    bool produce = false;
    bool clock = false;
    bool bubble = false;
    bool count = false;
    bool exclamation = false;
    // Keeps the top-level badge away even when the item is at the top of its chain.
    bool hideMax = false;
};

// `looks` is called only after `matches` has said yes, so it may read data that belongs to that
// kind, such as a box's.
struct KindLooks {
    bool (*matches)(MergeItemData& item);
    Looks (*looks)(MergeItemData& item);
};

// The order of the rows matters: a producer inside a bubble matches the first row and shows the
// bubble alone, without glow or clock.
constexpr KindLooks kKindLooks[] = {
    {[](MergeItemData& item) { return item.isItemBubble(); },
     [](MergeItemData&) { return Looks{.bubble = true, .hideMax = true}; }},
    {[](MergeItemData& item) { return item.isItemProduce(); },
     [](MergeItemData& item) {
         // A producer with nothing left keeps its glow and gains the clock.
         return Looks{.energy = item.isConsumeEnergy(), .produce = true, .clock = item.getCapacity() <= 0};
     }},
    {[](MergeItemData& item) { return item.isItemBox(); },
     [](MergeItemData& item) {
         MergeBoxData* box = item.getBoxData();
         const bool locked = box->isLocked();
         const bool unlocking = box->isUnlocking();
         // A locked box shows the exclamation mark until its unlocking starts, then the clock;
         // once unlocked it glows.
         return Looks{.produce = !locked, .clock = unlocking, .exclamation = locked && !unlocking};
     }},
    {[](MergeItemData& item) { return item.isItemCurrency() || item.isItemTool(); },
     [](MergeItemData& item) { return Looks{.produce = item.isMaxLevel()}; }},
    {[](MergeItemData& item) { return item.isItemRainbow() || item.isItemScissors(); },
     [](MergeItemData& item) { return Looks{.count = item.getLimitedUses() >= 2, .hideMax = true}; }},
    {[](MergeItemData& item) { return item.isItemChoice() || item.isItemChest(); },
     [](MergeItemData&) { return Looks{.produce = true, .hideMax = true}; }},
};

Looks looksOf(MergeItemData& item) {
    for (const KindLooks& kind : kKindLooks) {
        if (kind.matches(item)) return kind.looks(item);
    }
    return {};
}

/// The stage that a multi-tap producer's picture shows: its taps, up to one less than an item needs.
int tapStage(MergeItemData& item) {
    const int taps = item.getProduceData()->getTaps();
    const int needed = tapsNeeded(item.getItemProduceType());
    // With 3 taps needed, 2 taps and 5 taps both give stage 2. Where no positive number is needed,
    // the taps pass through without a cap.
    return needed > 0 ? std::min(taps, needed - 1) : taps;
}

Node* makeLayerNode(Size size) {
    auto* node = Node::create(size);
    node->setAnchorPoint(anchor::kCenter);
    // Lets a colour or opacity set on the holder reach everything in it, which `disableNode`
    // relies on.
    node->setCascadeOpacity(true);
    node->setCascadeColor(true);
    return node;
}

void setShown(bool shown, MergeItemNode* node, void (MergeItemNode::*show)(), void (MergeItemNode::*hide)()) {
    (node->*(shown ? show : hide))();
}

}  // namespace

bool MergeItemNode::initWithData(MergeItemData* item) {
    if (!item) return false;
    item_ = item;
    const float tile = MergeTileUtil::getTileSize();
    setContentSize({tile * getWidth(), tile * getHeight()});
    setCascadeOpacity(true);
    setCascadeColor(true);

    overlayNode_ = place(makeLayerNode(getContentSize()), this, Spot(center()), kOverlayZOrder);
    iconNode_ = place(makeLayerNode(getContentSize()), overlayNode_.get(), Spot(center()), kIconZOrder);
    // Must come before the locked state is drawn: it makes the picture, and `tintIcon` does
    // nothing without one.
    updateNode();

    // A covered item hides its picture altogether; a locked one still shows it, darkened.
    if (item_->getItemLockedLevel() == ItemLockedLevel::Covered) {
        showLocked();
        iconNode_->setVisible(false);
    } else if (item_->getItemLockedLevel() == ItemLockedLevel::Locked) {
        showLocked();
        tintIcon(kLockedTint);
    }
    if (item_->isChecked()) {
        showChecked();
    } else {
        hiddenChecked();
    }
    // The boost can change while the item does not, so the glow's clip is refreshed without a full
    // `updateNode`.
    listen(kCustomEvent_UpdateEnergyBoost, [this] { updateEnergyAnimation(); });
    return true;
}

void MergeItemNode::setStatus(ItemStatus status) {
    if (item_) item_->setStatus(status);
}

bool MergeItemNode::isStatusExchangeable() const {
    // A node without a record counts as exchangeable; with one, any status but these two refuses.
    return !item_ || item_->getStatus() == ItemStatus::AtRest || item_->getStatus() == ItemStatus::Dragged;
}

void MergeItemNode::setRow(int row) {
    if (item_) item_->setRow(row);
}

void MergeItemNode::setCol(int col) {
    if (item_) item_->setCol(col);
}

void MergeItemNode::setPos(int row, int col) {
    if (item_) item_->setPos(row, col);
}

void MergeItemNode::exchange(MergeItemNode* other) {
    // Both nodes keep their own records; it is the data of the records that changes hands.
    if (item_ && other) item_->exchangeData(other->item_);
}

void MergeItemNode::merge(MergeItemNode* other) {
    if (item_ && other) item_->mergeData(other->item_);
}

bool MergeItemNode::canMerge(MergeItemNode* other) const {
    return item_ && other && item_->canMerge(other->item_);
}

// ---- Drawing its state

void MergeItemNode::updateNode() {
    if (!item_) return;
    updateIconSprite();
    const Looks looks = looksOf(*item_);
    // Each part is either shown or hidden on every pass, so nothing is left over when the record
    // becomes another kind of item.
    setShown(item_->isMaxLevel() && !looks.hideMax, this, &MergeItemNode::showMax, &MergeItemNode::hiddenMax);
    setShown(looks.energy, this, &MergeItemNode::showEnergy, &MergeItemNode::hiddenEnergy);
    setShown(looks.produce, this, &MergeItemNode::showProduce, &MergeItemNode::hiddenProduce);
    setShown(looks.clock, this, &MergeItemNode::showClock, &MergeItemNode::hiddenClock);
    setShown(looks.bubble, this, &MergeItemNode::showBubble, &MergeItemNode::hiddenBubble);
    setShown(looks.count, this, &MergeItemNode::showCount, &MergeItemNode::hiddenCount);
    setShown(looks.exclamation, this, &MergeItemNode::showExclamation, &MergeItemNode::hiddenExclamation);
}

std::string MergeItemNode::getIconSpriteFrameName() const {
    if (!item_) return {};
    // A box keeps its plain picture even if it also counts as a multi-tap producer.
    if (item_->isItemBox() || !item_->isItemProduceMultiple()) {
        return MergeItemRes::getItemSpriteFrameName(item_->getItemID(), item_->getItemLevel());
    }
    return MergeItemRes::getItemSpriteFrameName(item_->getItemID(), item_->getItemLevel(), tapStage(*item_));
}

void MergeItemNode::updateIconSprite() {
    const std::string frameName = getIconSpriteFrameName();
    if (frameName.empty()) {
        if (iconSprite_) iconSprite_->removeFromParent();
        iconSprite_ = nullptr;
        return;
    }
    // An existing sprite is kept and given the new frame; if the cache has no such frame, the old
    // picture stays.
    if (!iconSprite_) {
        iconSprite_ = place(SpriteExt::createWithSpriteFrameName(frameName), iconNode_.get(), kCentered, kIconZOrder);
    } else if (SpriteFrame* frame = SheetCache::find(frameName); frame && frame != iconSprite_->getFrame()) {
        iconSprite_->setSpriteFrame(frame);
    }
    // Set on every pass, since the item or its bubble may have changed. A resource scale of 1
    // becomes 0.8 in a bubble.
    const float scale = MergeItemRes::getItemResScale(getItemID());
    iconSprite_->setScale(item_->isItemBubble() ? scale * kBubbleIconScale : scale);
}

Vec2 MergeItemNode::designPoint(float x, float y) const {
    // On a tile of 108 the share is 0.5, so a design place of 175 lands at 87.5. The middle comes
    // from the node's own size instead, which keeps it right for items wider or taller than one
    // tile.
    const float share = MergeTileUtil::getTileSize() / kDesignTile;
    return {x == kMiddle ? width() / 2 : x * share, y == kMiddle ? height() / 2 : y * share};
}

Node* MergeItemNode::parentOf(Badge which) const {
    switch (kBadgeLooks[static_cast<int>(which)].holder) {
        case Holder::Icon: return iconNode_;
        case Holder::Overlay: return overlayNode_;
        case Holder::Node: break;
    }
    return const_cast<MergeItemNode*>(this);
}

SpriteExt* MergeItemNode::showBadge(Badge which) {
    // A reference, so the sprite made below is stored in the slot and found again by the next
    // call.
    Retained<SpriteExt>& badge = badges_[static_cast<int>(which)];
    if (!badge) {
        const BadgeLook& look = kBadgeLooks[static_cast<int>(which)];
        badge = place(SpriteExt::createWithSpriteFrameName(look.frame), parentOf(which),
                      Spot(designPoint(look.x, look.y)), look.zOrder);
        badge->setCascadeOpacity(true);
    }
    badge->setVisible(true);
    return badge;
}

void MergeItemNode::hideBadge(Badge which) {
    // A badge that was never shown is not made just to be hidden.
    if (SpriteExt* badge = existing(which)) badge->setVisible(false);
}

void MergeItemNode::showMax() {
    showBadge(Badge::Max);
}

void MergeItemNode::hiddenMax() {
    hideBadge(Badge::Max);
}

void MergeItemNode::showExclamation() {
    showBadge(Badge::Exclamation);
}

void MergeItemNode::hiddenExclamation() {
    hideBadge(Badge::Exclamation);
}

void MergeItemNode::showEnergy() {
    if (!energyAnimation_) {
        energyAnimation_ = place(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::ItemProduceEnergy),
                                 overlayNode_.get(), Spot(designPoint(kEnergyX, kEnergyY)), kEnergyZOrder);
        // Without an animation the glow is left out, and the next call tries again.
        if (!energyAnimation_) return;
        // The pulse starts at the size where each round ends, 1.05, so it repeats every second
        // without a jump.
        energyAnimation_->setScale(1.05f);
        energyAnimation_->run(act::forever(
            act::sequence(act::sineInOut(act::scaleTo(0.5f, 0.95f)), act::sineInOut(act::scaleTo(0.5f, 1.05f)))));
    }
    energyAnimation_->setVisible(true);
    // The boost may have changed since the glow was last shown.
    updateEnergyAnimation();
}

void MergeItemNode::hiddenEnergy() {
    if (energyAnimation_) energyAnimation_->setVisible(false);
}

void MergeItemNode::updateEnergyAnimation() {
    // A glow that was made earlier and is now hidden may belong to an item that no longer uses
    // energy.
    if (!energyAnimation_ || !item_ || !item_->isConsumeEnergy()) return;
    // An item that cannot be boosted shows the clip for `Off`, whatever boost is set.
    const EnergyBoost boost = item_->canEnergyBoost()
                                  ? DataManager::currentMergeData()->getEnergyBoostData()->getEnergyBoost()
                                  : EnergyBoost::Off;
    constexpr const char* kClips[] = {"Energy_1", "Energy_2", "Energy_4"};
    // The boost's number is the index, so the clips must follow the order of `EnergyBoost` and
    // cover all its values.
    energyAnimation_->setAnimation(kClips[static_cast<int>(boost)], true);
}

void MergeItemNode::showProduce() {
    if (!produceAnimation_) {
        produceAnimation_ = place(loopSpine(UISpineFileID::ItemProduceEnergy, kProduceClip), overlayNode_.get(),
                                  Spot(center()), kProduceZOrder);
        if (!produceAnimation_) return;
    }
    produceAnimation_->setVisible(true);
}

void MergeItemNode::hiddenProduce() {
    if (produceAnimation_) produceAnimation_->setVisible(false);
}

void MergeItemNode::showCount() {
    SpriteExt* background = showBadge(Badge::CountBackground);
    const std::string count = std::to_string(getItemData()->getLimitedUses());
    if (!countLabel_) {
        // The label is a child of the background, so hiding that badge hides the number too.
        countLabel_ = place(VTLabelSpriteFrame::create(count, kCountDigits), background, Spot(background->center()));
        // Only the x of the point is used, to scale the width: 55 becomes 27.5 on a tile of 108.
        countLabel_->setPerfectWidth(designPoint(kCountWidth, 0).x);
    }
    countLabel_->setString(count);
}

void MergeItemNode::hiddenCount() {
    hideBadge(Badge::CountBackground);
}

void MergeItemNode::showLocked() {
    if (!isLocked()) return;
    // The old cover is replaced rather than reused, because the two levels differ in picture,
    // place and order. An item no longer locked returns above with its cover still on;
    // `hiddenLocked` takes that off.
    if (lockedSprite_) lockedSprite_->removeFromParent();
    if (item_->getItemLockedLevel() == ItemLockedLevel::Covered) {
        lockedSprite_ = place(SpriteExt::createWithSpriteFrameName(util::Format(kCoveredFrame, coveredArt(*item_))),
                              this, Spot(center()), kCoveredZOrder);
    } else {
        lockedSprite_ = place(SpriteExt::createWithSpriteFrameName(kLockedFrame), this, Spot(Vec2{width() / 2, 0}),
                              {anchor::kBottom, kLockedZOrder});
    }
}

void MergeItemNode::hiddenLocked() {
    // Only the cover goes; a picture hidden or darkened by `initWithData` stays that way.
    if (lockedSprite_) lockedSprite_->removeFromParent();
    lockedSprite_ = nullptr;
}

void MergeItemNode::showChecked() {
    showBadge(Badge::Checked);
}

void MergeItemNode::hiddenChecked() {
    hideBadge(Badge::Checked);
}

void MergeItemNode::setChecked(bool checked) {
    // Nothing is redrawn when the record already agrees; otherwise record and badge change
    // together.
    if (!item_ || item_->isChecked() == checked) return;
    item_->setChecked(checked);
    if (checked) {
        showChecked();
    } else {
        hiddenChecked();
    }
}

void MergeItemNode::tintIcon(Color color) {
    // Colours the sprite and not its holder, so this tint is separate from the overlay's colour,
    // and `enableNode` does not clear it.
    if (iconSprite_) iconSprite_->setColor(color);
}

void MergeItemNode::enableNode() {
    // The checked mark lies outside the overlay and needs its own colour; it is null until first
    // shown.
    for (Node* part : {overlayNode_.get(), static_cast<Node*>(existing(Badge::Checked))}) {
        if (part) part->setColor(color::kWhite);
    }
    if (lockedSprite_ && item_->getItemLockedLevel() == ItemLockedLevel::Locked) lockedSprite_->setColor(color::kWhite);
}

void MergeItemNode::disableNode() {
    for (Node* part : {overlayNode_.get(), static_cast<Node*>(existing(Badge::Checked))}) {
        if (part) part->setColor(kLockedTint);
    }
    // Only the `Locked` cover is darkened, as a covered item's keeps its colour. `enableNode` has
    // to restore the same parts that are coloured here.
    if (lockedSprite_ && item_->getItemLockedLevel() == ItemLockedLevel::Locked) lockedSprite_->setColor(kLockedTint);
}

}  // namespace plumvale
