/*
 * Builds a sale card from its skin and swaps the button on it as the status changes. `init` lays
 * down the picture, the rewards and the badge once; no button exists until the first `updateCell`
 * with a real status. Rewards and buttons are registered with the shared `badgeWay_`, which makes
 * room for the badge's lettering. Taps only run the dialog's callbacks, so the status changes
 * nowhere but in `updateCell`.
 */
#include "store/sales/SpecialSaleCell.h"

#include "core/text/Format.h"
#include "store/Goods.h"
#include "store/Purchase.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

void showIf(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

bool SpecialSaleCell::init(int index, IAPProduct* product, SaleCardSkin skin) {
    index_ = index;
    product_ = product;
    skin_ = std::move(skin);
    setCascadeOpacity(true);
    // Goes first, since it gives the card its size, which the menu copies.
    createBackgroundNode();

    menu_ = make<Menu>();
    menu_->setContentSize(getContentSize());
    place(menu_, this, kCentered, 1)->setCascadeOpacity(true);
    createRewards();
    createDiscountNode();
    return true;
}

int SpecialSaleCell::getDiscount() const {
    constexpr int kWithoutProduct = 50;
    return product_ ? discountOf(product_) : kWithoutProduct;
}

int SpecialSaleCell::getRewardCount(RewardType type) const {
    return rewardCountOf(product_, type);
}

// The picture

void SpecialSaleCell::createBackgroundNode() {
    if (skin_.picture.empty()) return setContentSize(units(skin_.size));
    Node* picture = makeSalePicture(util::Format(skin_.picture, index_), pictures_);
    setContentSize(picture->getContentSize());
    place(picture, this);
}

void SpecialSaleCell::createRewards() {
    if (skin_.coins) createCoins(*skin_.coins);
    for (const SaleCardSkin::Coins& goods : skin_.moreGoods) createCoins(goods);
    if (skin_.goods) createGoods(*skin_.goods);
}

void SpecialSaleCell::createCoins(const SaleCardSkin::Coins& coins) {
    Node* heap = makeSalePicture(util::Format(coins.picture, index_), pictures_);
    // Even the first card is dropped: from y 500 with a drop of 10, cards 1 to 3 stand at 490, 480
    // and 470.
    place(heap, this, {coins.spot.x, coins.spot.y - coins.dropPerCard * index_}, coins.anchorPoint)
        ->setScale(coins.scale);
    const int count = getRewardCount(coins.type);
    Node* amount = coins.digits.empty()
                       ? makeCoinsAmount(count)
                       : VTLabelSpriteFrame::create(std::to_string(count), util::Format(coins.digits, index_));
    // With a spot of its own the amount is the card's child and has to join the group to move with
    // the heap. Otherwise it hangs below the heap as its child and follows the heap's scale and
    // moves.
    if (coins.amountSpot) {
        place(amount, this, *coins.amountSpot);
        badgeWay_.addGroup({heap, amount});
    } else {
        place(amount, heap, {kMid, -coins.amountGap});
        badgeWay_.addGroup({heap});
    }
}

void SpecialSaleCell::createGoods(const SaleCardSkin::Goods& goods) {
    // Only rewards that the product has count as lines: with counts of 5, 0 and 2 there are two,
    // so the skin's spacing for two lines is used if it has one. The skipped type leaves no gap,
    // as `y` moves on only after a drawn line.
    const int lines = static_cast<int>(
        std::ranges::count_if(goods.types, [this](RewardType type) { return getRewardCount(type) >= 1; }));
    const auto spacing = std::ranges::find(goods.spacings, lines, &SaleCardSkin::Goods::Spacing::lines);
    float y = spacing == goods.spacings.end() ? goods.y : spacing->y;
    const float step = spacing == goods.spacings.end() ? goods.step : spacing->step;
    if (goods.faceFoot) badgeWay_.addFoot(units(*goods.faceFoot));
    for (RewardType type : goods.types) {
        if (getRewardCount(type) < 1) continue;
        badgeWay_.addLine(
            place(goods.makeItem(index_, type, getRewardCount(type)), this, {goods.x.current(), y}, goods.anchorPoint));
        y += step;
    }
}

void SpecialSaleCell::createDiscountNode() {
    if (!skin_.badge) return;
    DiscountOptions options = skin_.badge->options;
    const std::vector<Color>& outlines = skin_.badge->cardOutlines;
    if (index_ <= std::ssize(outlines)) options.outlineColor = outlines[index_ - 1];
    // In Thai the two positions change places unless the skin gives its own pair. The pair holds
    // copies, so writing one position does not spoil the other.
    if (lang::Th.isCurrent()) {
        std::tie(options.position1, options.position2) =
            skin_.badge->thaiPositions.value_or(std::pair(options.position2, options.position1));
    }
    DiscountNode* badge = place(DiscountNode::create(getDiscount(), options), this, skin_.badge->spot);
    badgeWay_.keep(badge->lettering(), *this);
}

void SpecialSaleCell::keepBadgeUnder(const std::vector<Node*>& above) {
    for (const Node* node : above) {
        if (node) badgeWay_.addCeiling(node);
    }
}

// The button

void SpecialSaleCell::updateCell(Status status) {
    // A repeated status does nothing. None is recorded but leaves the present button on show, and
    // the next real status runs the update in full.
    if (std::exchange(status_, status) == status || status == Status::None) return;
    const bool isFree = status == Status::FreeLocked || status == Status::FreeUnlocked;

    if (status == Status::Buy && !buyMenuItem_) createBuyMenuItem();
    if (status == Status::Locked && !lockedMenuItem_) createLockedMenuItem();
    if (status == Status::Completed && !tick_) tick_ = place("Common/tick.png", this, {kMid, skin_.button.y});
    if (isFree && !freeMenuItem_) createFreeMenuItem();
    // The free button serves both free statuses, so it is made above before either is applied to
    // it.
    if (status == Status::FreeLocked) freeMenuItem_->setLocked();
    if (status == Status::FreeUnlocked) freeMenuItem_->setUnlocked();

    showIf(buyMenuItem_, status == Status::Buy);
    showIf(freeMenuItem_, isFree);
    showIf(lockedMenuItem_, status == Status::Locked);
    showIf(tick_, status == Status::Completed);
    updatePriceLabel();
}

void SpecialSaleCell::createBuyMenuItem() {
    // The callback is looked up at the tap, so the dialog may set it after the button is made.
    const auto buy = [this] {
        if (buyCallback && product_) buyCallback(product_);
    };
    buyMenuItem_ = CommonIAPItem::create(withClick(buy), skin_.button.width);
    addButton(buyMenuItem_, true);
    if (buyButtonMade_) buyButtonMade_(buyMenuItem_, product_);
}

// `made` has to be callable, since it is run without a check when the button is already there. It
// replaces the one given before.
void SpecialSaleCell::onBuyButton(std::function<void(MenuItem*, IAPProduct*)> made) {
    buyButtonMade_ = std::move(made);
    if (buyMenuItem_) buyButtonMade_(buyMenuItem_, product_);
}

void SpecialSaleCell::createFreeMenuItem() {
    const auto take = [this] {
        if (freeCallback) freeCallback(index_);
    };
    freeMenuItem_ = StoreFreeItem::create(withClick(take), skin_.button.width);
    addButton(freeMenuItem_, true);
}

void SpecialSaleCell::createLockedMenuItem() {
    const auto explain = [this] {
        if (lockedCallback) lockedCallback(index_);
    };
    lockedMenuItem_ = StoreLockedIAPItem::create(withClick(explain), skin_.button.width);
    addButton(lockedMenuItem_, false);
}

void SpecialSaleCell::addButton(MenuItemSpriteExt* button, bool bounces) {
    place(button, menu_, {kMid, skin_.button.y})->setOriginalScale(skin_.button.scale);
    badgeWay_.addFloor(button);
    button->setRepeatBonuceAction(bounces);
}

// Reaches only the buttons already made; a later one gets its price at the end of `updateCell`.
void SpecialSaleCell::updatePriceLabel() {
    if (buyMenuItem_) buyMenuItem_->updatePrice(priceOf(product_));
    if (lockedMenuItem_) lockedMenuItem_->updatePrice(priceOf(product_));
}

void SpecialSaleCell::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

}  // namespace plumvale
