/*
 * Lays out an optional icon and a number in digit pictures as one row, and sizes itself to that
 * row. `init` builds the parts once; later changes of amount, width or scale go to the row and end
 * in `wrapRow`, which keeps this node's size and the row's position in step.
 */
#include "ui/counters/CoinsLabel.h"

#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

constexpr const char* kIconName = "coins.png";

}  // namespace

bool CoinsLabel::init(int coins, float maxWidth, std::string prefix, std::string disabledPrefix, Form form) {
    setCascadeOpacity(true);
    coins_ = coins;
    prefix_ = std::move(prefix);
    // Without a disabled prefix, the label looks the same in both states.
    disabledPrefix_ = disabledPrefix.empty() ? prefix_ : std::move(disabledPrefix);

    // The icon must exist before the digits, because `getCoinsString` picks the number's form by
    // it.
    if (form == Form::WithIcon) icon_ = SpriteExt::create(prefix_ + kIconName);
    digits_ = VTLabelSpriteFrame::create(getCoinsString(), prefix_);
    digits_->setSpaceCharacterWidth(units(10));
    digits_->setCharacterOffset({-1, 0});
    row_ = place(GridNode::create(units(10), icon_, digits_), this);
    setPerfectWidth(units(maxWidth));
    return true;
}

std::string CoinsLabel::getCoinsString() const {
    return icon_ ? std::to_string(coins_) : CommonUtil::numberFormatting(coins_);
}

void CoinsLabel::updateCoins(int coins) {
    coins_ = coins;
    digits_->setString(getCoinsString());
    // The new text may be wider or narrower, so the row is laid out again before it is measured.
    row_->updateGridNode();
    wrapRow();
}

void CoinsLabel::setEnabled(bool enabled) {
    const std::string& prefix = enabled ? prefix_ : disabledPrefix_;
    if (icon_) icon_->setSpriteFrame(prefix + kIconName);
    digits_->setPrefixString(prefix);
}

void CoinsLabel::setPerfectWidth(float width) {
    row_->setPerfectWidth(width);
    wrapRow();
}

void CoinsLabel::setOriginalScale(float scale) {
    row_->setOriginalScale(scale);
    wrapRow();
}

void CoinsLabel::wrapRow() {
    // The node takes the size as seen: a row 200 wide at scale 0.5 makes it 100 wide.
    setContentSize(row_->getContentSize() * row_->getScale());
    row_->setPosition(center());
}

}  // namespace plumvale
