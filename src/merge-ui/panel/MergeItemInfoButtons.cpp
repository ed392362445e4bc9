/*
 * Makes the two buttons that carry a cash amount, on the same plain background. The amount is not
 * part of their making: the owner sets it through updateCash each time it shows the button. The
 * sell button has its label from initButton on, while the cancel button makes its row at the first
 * amount worth showing.
 */
#include "merge-ui/panel/MergeItemInfoButtons.h"

#include "ui/Kit.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

constexpr const char* kPlainButton = "MergeGameLayer/ItemInfo/buttonBg_1.png";
constexpr const char* kCashIcon = "MergeGameLayer/ItemInfo/icon_cash.png";
constexpr const char* kCancelIcon = "MergeGameLayer/ItemInfo/icon_cancel.png";
constexpr LabelStyle kSellStyle{
    .size = 55, .typeface = Typeface::Latin, .outline = {{18, 142, 30}, 4}, .fitWidth = 120};
constexpr LabelStyle kRefundStyle{.size = 55, .typeface = Typeface::Latin, .outline = {{21, 109, 183}, 4}};
constexpr float kAmountY = 35;

}  // namespace

MergeSellButton* MergeSellButton::create(MenuCallback callback) {
    auto* button = make<MergeSellButton>();
    button->initButton(std::move(callback));
    return button;
}

bool MergeSellButton::initButton(MenuCallback callback) {
    initWithImage(kPlainButton, std::move(callback));
    place(kCashIcon, this);
    // Stays empty until the first updateCash.
    cashLabel_ = place(makeText("", kSellStyle), this, {kMid, kAmountY});
    return true;
}

void MergeSellButton::updateCash(int amount) {
    cashLabel_->setString(util::Format("+{0}", amount));
}

MergeCancelButton* MergeCancelButton::create(MenuCallback callback) {
    auto* button = make<MergeCancelButton>();
    button->initButton(std::move(callback));
    return button;
}

bool MergeCancelButton::initButton(MenuCallback callback) {
    initWithImage(kPlainButton, std::move(callback));
    place(kCancelIcon, this);
    return true;
}

void MergeCancelButton::updateCash(int amount) {
    // Nothing was paid, so nothing is taken back. The row may not exist yet.
    if (amount < 1) {
        if (row_) row_->setVisible(false);
        return;
    }
    // Made once, then only hidden and shown.
    if (!row_) {
        SpriteExt* icon = SpriteExt::createWithSpriteFrameName(kCashIcon);
        icon->setScale(0.6f);
        cashLabel_ = makeText("", kRefundStyle);
        row_ = place(GridNode::create(units(2), icon, cashLabel_), this, {kMid, 0});
    }
    row_->setVisible(true);
    cashLabel_->setString(util::Format("-{0}", amount));
    // Comes after the new text, whose width moves the icon: "-5" and "-120" need different places.
    row_->updateGridNode();
}

}  // namespace plumvale
