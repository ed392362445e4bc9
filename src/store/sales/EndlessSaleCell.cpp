/*
 * Builds one cell from its options and reward, and shows a tick or a button according to the
 * reward's state. The reward holds that state: the cell reads it when built, when its picture
 * changes and on taps, so the data must change before the cell is told to. Buttons are made on
 * first need in one shared menu and hidden rather than destroyed. Taps check the reward again and
 * leave through the callbacks, which the dialog sets after creation.
 */
#include "store/sales/EndlessSaleCell.h"

#include "store/Purchase.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kTickPopSeconds = 0.1f;
/// From the end of a button to the middle of its lock, in units.
constexpr float kLockInset = 75;

// Accepts null, as a button that was never needed was never made.
void showIf(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void shrinkAway(Node* button) {
    // A cell has at most one of its buttons on show, so claimReward can pass them without asking
    // which.
    if (!button || !button->isVisible()) return;
    // Gone once shrunk, so that nothing finds a button of a cell that has been claimed.
    button->run(act::sequence(
        act::group(act::sineOut(act::scaleTo(kShrinkSeconds, 0)), act::sineOut(act::fadeOut(kFadeSeconds))),
        act::hide()));
}

}  // namespace

bool EndlessSaleCell::init(const EndlessSaleCellOptions& options, EndlessSaleReward* reward) {
    // Without a reward there is no cell, so the other methods use endlessSaleReward_ unchecked.
    if (!reward) return false;
    options_ = options;
    endlessSaleReward_ = reward;
    if (reward->getProductID() != IAPProductID::None) product_ = findProduct(reward->getProductID());
    // Lets the fade of a cell that leaves the window reach its children.
    setCascadeOpacity(true);

    menu_ = make<Menu>();
    menu_->setPosition({});
    addChild(menu_, 1);
    // Comes first because the picture gives the cell its size, which the menu copies and the
    // rewards and buttons are centred in.
    createCellBg();
    menu_->setContentSize(getContentSize());
    createRewards();
    createItem();
    return true;
}

// Building

void EndlessSaleCell::createCellBg() {
    if (cellBackground_) return;
    // The locked picture needs both a locked reward and a file; otherwise the open picture serves
    // for either state.
    const bool showsLock = endlessSaleReward_->isLocked() && !options_.lockedBackground.empty();
    const std::string& picture = showsLock ? options_.lockedBackground : options_.background;
    if (picture.empty()) return;
    cellBackground_ = pictures_.show(picture);
    cellBackground_->setCascadeOpacity(true);
    setContentSize(cellBackground_->getContentSize());
    place(cellBackground_, this, kCentered, -1);
}

void EndlessSaleCell::createRewards() {
    NodeList nodes;
    for (const Retained<Reward>& reward : endlessSaleReward_->getRewards()) {
        // Keeps the order of the rewards, since the claim animation pairs node and reward by
        // position.
        rewardNodes_.push_back(RewardNode::createWithType(reward->getType(), reward->getCount(), true));
        nodes.emplace_back(rewardNodes_.back());
    }
    GridNode* row = GridNode::createWithNodes(units(options_.rewardsSpacing), nodes);
    if (options_.rewardsWidth > 0) row->setPerfectWidth(units(options_.rewardsWidth));
    place(row, this, {kMid, options_.rewardsPositionY});
}

void EndlessSaleCell::createItem() {
    const EndlessSaleReward& reward = *endlessSaleReward_;
    // Asked first, as a claimed cell shows the tick whether it was free or paid.
    if (reward.isClaimed()) return showClaimed();
    if (!reward.isFree()) return reward.isLocked() ? showLockedBuyItem() : showBuyItem();
    // One button serves both free states, while a paid cell has a separate button for each.
    showFreeItem();
    if (reward.isLocked()) {
        freeMenuItem_->setLocked();
    } else {
        freeMenuItem_->setUnlocked();
    }
}

void EndlessSaleCell::onBuyButton(std::function<void(MenuItem*, IAPProduct*)> made) {
    buyButtonMade_ = std::move(made);
    // An open paid cell made its button in init, before the dialog could set this handler.
    if (buyMenuItem_) buyButtonMade_(buyMenuItem_, product_);
}

void EndlessSaleCell::showBuyItem() {
    if (!buyMenuItem_) {
        buyMenuItem_ = CommonIAPItem::create(withClick([this] { buyItemAction(); }), options_.buttonSize);
        placeButton(buyMenuItem_);
        if (buyButtonMade_) buyButtonMade_(buyMenuItem_, product_);
    }
    buyMenuItem_->setVisible(true);
    updatePriceLabel();
}

void EndlessSaleCell::showFreeItem() {
    if (!freeMenuItem_) {
        freeMenuItem_ = StoreFreeItem::create(withClick([this] { freeItemAction(); }), options_.buttonSize);
        placeButton(freeMenuItem_);
    }
    freeMenuItem_->setVisible(true);
}

void EndlessSaleCell::showLockedBuyItem() {
    if (!lockedMenuItem_) {
        lockedMenuItem_ = StoreLockedIAPItem::create(withClick([this] { lockedBuyItemAction(); }), options_.buttonSize);
        placeButton(lockedMenuItem_);
    }
    lockedMenuItem_->setVisible(true);
    updatePriceLabel();
}

void EndlessSaleCell::placeButton(MenuItemSpriteExt* button) {
    place(button, menu_, {kMid, options_.buttonPositionY})->setOriginalScale(options_.buttonScale);
}

void EndlessSaleCell::showClaimed() {
    if (!tick_) tick_ = place("Common/tick.png", this, {kMid, options_.buttonPositionY}, 1);
    tick_->setVisible(true);
}

void EndlessSaleCell::updatePriceLabel() {
    // Without the product no price is written: its button sells nothing.
    if (!product_) return;
    if (buyMenuItem_) buyMenuItem_->updatePrice(priceOf(product_), "");
    if (lockedMenuItem_) lockedMenuItem_->updatePrice(priceOf(product_));
}

void EndlessSaleCell::setEnabled(bool enabled) {
    // One switch for all the cell's buttons, as they share the menu.
    menu_->setEnabled(enabled);
}

// Changes of state

void EndlessSaleCell::claimReward() {
    // A claimed cell that stays in the window has its menu enabled again with the rest. Its button
    // is hidden by then.
    menu_->setEnabled(false);
    showClaimed();
    shrinkAway(buyMenuItem_);
    shrinkAway(freeMenuItem_);
    NodeUtil::runShowAction(tick_, kTickPopSeconds);
}

void EndlessSaleCell::unlockCell() {
    if (endlessSaleReward_->isFree()) {
        if (freeMenuItem_) freeMenuItem_->setUnlocked();
        return;
    }
    // Makes the buy button if needed, which also hands it to the handler from onBuyButton.
    showBuyItem();
    showIf(lockedMenuItem_, false);
}

void EndlessSaleCell::unlockCellCg() {
    // With both files named, createCellBg is sure to choose one, so the new background can be used
    // below unchecked.
    if (options_.background.empty() || options_.lockedBackground.empty() || !cellBackground_) return;
    cellBackground_->run(act::sequence(act::fadeOut(kFadeSeconds), act::removeSelf()));
    // Cleared first, or createCellBg would see a background and return. The old node fades out and
    // removes itself meanwhile.
    cellBackground_ = nullptr;
    createCellBg();
    cellBackground_->setOpacity(0);
    cellBackground_->run(act::fadeIn(kFadeSeconds));
}

Vec2 EndlessSaleCell::getLockeckSpritePosition() const {
    // Measured from the button's middle: a width of 520 gives 260 - 75 = 185 units, and a scale of
    // 0.8 brings that to 148.
    const float toLock = units(options_.buttonSize / 2 - kLockInset) * options_.buttonScale;
    return toWorld({width() / 2 + toLock, units(options_.buttonPositionY)});
}

// Taps

void EndlessSaleCell::buyItemAction() {
    // A cell already bought waits for its claim, and a second tap must not buy it again.
    if (endlessSaleReward_->isFree() || endlessSaleReward_->isPurchased()) return;
    if (buyCallback) buyCallback(product_);
}

void EndlessSaleCell::freeItemAction() {
    const EndlessSaleReward& reward = *endlessSaleReward_;
    // A locked free cell keeps its button live, so that a tap can explain the lock.
    if (reward.isLocked()) {
        if (lockedCallback) lockedCallback();
    } else if (reward.isFree() && !reward.isClaimed() && claimCallback) {
        claimCallback(this);
    }
}

void EndlessSaleCell::lockedBuyItemAction() {
    if (endlessSaleReward_->isLocked() && lockedCallback) lockedCallback();
}

}  // namespace plumvale
