/*
 * Builds the selling buttons: a price with an optional struck-through full price, a free gift that
 * can be locked, and a price beside a lock. Widths come in as units and are converted to points
 * once, in `init`. A text is laid out again whenever its content or the lock changes, because the
 * room left for it changes too. Purchases are left to the callback.
 */
#include "ui/buttons/StoreItems.h"

#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/layout/IconGap.h"

namespace plumvale {
namespace {

constexpr Coordinate kTextY = kMid + 5;
constexpr float kTextMargins = units(100);
constexpr const char* kPlaceholderPrice = "$0.99";
/// Where a text pushed off the middle by the lock may begin.
constexpr float kLockedTextLeft = 50;

/// The price fonts exist in one definition only.
float fontScale() {
    return VTResolutionManager::getFitBackgroundNodeScale();
}

LabelExt* addPriceLabel(Node* button, float scale) {
    auto* label =
        place(LabelExt::createWithBMFont("Font/StorePrice_1.fnt", kPlaceholderPrice), button, {kMid, kTextY}, 1);
    // The font's own scale comes first and the button's text scale on top of it.
    if (label) label->setOriginalScale(fontScale() * scale);
    return label;
}

SpriteExt* addLock(Node* button) {
    return place("Common/icon_lock.png", button, {kRightEdge - 70, kMid});
}

}  // namespace

// CommonIAPItem

CommonIAPItem* CommonIAPItem::createSmall(MenuCallback callback, float width) {
    return create(std::move(callback), {button_frames::kGreenSmall, width, 1});
}

CommonIAPItem* CommonIAPItem::createMedium(MenuCallback callback, float width) {
    return create(std::move(callback), {button_frames::kGreenMedium, width, 1.1f});
}

CommonIAPItem* CommonIAPItem::createBig(MenuCallback callback, float width) {
    return create(std::move(callback), {button_frames::kGreenBig, width, 1.2f});
}

bool CommonIAPItem::init(MenuCallback callback, const IAPItemOptions& options) {
    if (!initWithFrames(options.frames, units(options.width), std::move(callback))) return false;
    // Has to be set before the label, which takes its scale from it.
    textScale_ = options.textScale;
    priceLabel_ = addPriceLabel(this, textScale_);
    if (!priceLabel_) return false;
    // The setter takes units while `width()` is in points, so the room is converted back.
    setPricePerfectWidth(inUnits(width() - kTextMargins));
    return true;
}

void CommonIAPItem::setPricePerfectWidth(float width) {
    // Remembered for a full price that is created later, which must fit the same room.
    pricePerfectWidth_ = units(width);
    priceLabel_->setPerfectWidth(pricePerfectWidth_);
    if (fullPriceLabel_) fullPriceLabel_->setPerfectWidth(pricePerfectWidth_);
}

void CommonIAPItem::keepPriceClearOf(const Node& badge) {
    // Starts again from the middle, so that a second call does not build on the shift left by the
    // first.
    priceLabel_->setPositionX(kMid.along(width()));
    keepLeftOfBadge(priceLabel_, badge);
}

// An empty full price means no offer, and turns an earlier offer back into a plain price. In an
// offer the price moves from 5 units above the middle to 25 below it and shrinks to nine tenths;
// on the big button the text scale goes from 1.2 to 1.08.
void CommonIAPItem::updatePrice(const std::string& price, const std::string& fullPrice) {
    const bool isOffer = !fullPrice.empty();
    priceLabel_->setPositionY((isOffer ? kTextY - 30 : kTextY).along(height()));
    priceLabel_->setOriginalScale(fontScale() * textScale_ * (isOffer ? 0.9f : 1));
    priceLabel_->setString(price);

    // Made at the first offer and from then on just shown or hidden, so a button without offers
    // never carries it.
    if (isOffer && !fullPriceLabel_) createFullPrice();
    if (!fullPriceLabel_) return;
    fullPriceLabel_->setString(fullPrice);
    fullPriceLabel_->setVisible(isOffer);
    strikeLine_->setVisible(isOffer);
}

// Sits 45 units above the middle, over the lowered price. The strike line shares its spot but has
// a higher order, so it is drawn across the digits.
void CommonIAPItem::createFullPrice() {
    constexpr Spot kSpot{kMid, kTextY + 40};
    fullPriceLabel_ = place(LabelExt::createWithBMFont("Font/StorePrice_3.fnt", {}), this, kSpot, 2);
    if (!fullPriceLabel_) return;
    fullPriceLabel_->setOriginalScale(fontScale() * textScale_ * 0.65f);
    fullPriceLabel_->setPerfectWidth(pricePerfectWidth_ * 0.9f);
    strikeLine_ = place("Common/discountLine.png", this, kSpot, 3);
}

// StoreFreeItem

bool StoreFreeItem::init(MenuCallback callback, float width) {
    if (!initWithFrames(button_frames::kGreenSmall, units(width), std::move(callback))) return false;
    freeLabel_ = place(makeLabel("Common.Free", kGreenButtonStyle.sized(86)), this, {kMid, kTextY});
    setUnlocked();
    return true;
}

// Can be called again while locked: the lock is made once, and the text is fitted anew each time.
void StoreFreeItem::setLocked() {
    if (!lockSprite_) lockSprite_ = addLock(this);
    lockSprite_->setVisible(true);
    keepBesideIcon(freeLabel_, *lockSprite_, freeLabel_->width(), units(kLockedTextLeft));
}

void StoreFreeItem::onEnter() {
    StretchedButton::onEnter();
    // Shown at its size at last, the text may have grown back to the smallest size that reads: the lock makes way.
    if (lockSprite_ && lockSprite_->isVisible()) setLocked();
}

void StoreFreeItem::setUnlocked() {
    if (lockSprite_) lockSprite_->setVisible(false);
    // Puts the text back to the middle, whatever place it was given beside the lock, before
    // fitting it to the full room.
    freeLabel_->setAnchorPoint(anchor::kCenter);
    freeLabel_->setPositionX(center().x);
    fitCaption(freeLabel_, width(), width() - kTextMargins);
}

void StoreFreeItem::setLabelPerfectWidth(float width) {
    freeLabel_->setPerfectWidth(units(width));
}

// StoreLockedIAPItem

bool StoreLockedIAPItem::init(MenuCallback callback, float width) {
    if (!initWithFrames(button_frames::kGreenSmall, units(width), std::move(callback))) return false;
    // Must exist before `updatePrice`, which places the price beside it.
    lockSprite_ = addLock(this);
    priceLabel_ = addPriceLabel(this, 1);
    if (!priceLabel_) return false;
    // Lays out the placeholder at once, so the text is clear of the lock even before a real price
    // arrives.
    updatePrice(kPlaceholderPrice);
    return true;
}

void StoreLockedIAPItem::updatePrice(const std::string& price) {
    priceLabel_->setString(price);
    keepBesideIcon(priceLabel_, *lockSprite_, priceLabel_->width() * fontScale(), units(kLockedTextLeft));
}

}  // namespace plumvale
