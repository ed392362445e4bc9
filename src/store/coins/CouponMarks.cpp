/*
 * Draws the two marks that go with a coupon: a coin count with a line through it, and a tilted
 * sash with the added percentage.
 */
#include "store/coins/CouponMarks.h"

#include "core/text/Format.h"
#include "store/Goods.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {

CoinsDiscountLabel::CoinsDiscountLabel(int coins)
    : coinsLabel_(place(makeDigits({}, "CoinStoreLayer/CoinsNumber2/", 4), this)),
      lineSprite_(place("CoinStoreLayer/line_coins.png", this)) {
    setCascadeOpacity(true);
    coinsLabel_->setOpacity(229);
    updateCoins(coins);
}

void CoinsDiscountLabel::updateCoins(int coins) {
    coins_ = coins;
    coinsLabel_->setString(getCoinsString());
    // Read after the new text is set, because the size follows the text; both centres below then
    // come from this size.
    setContentSize(coinsLabel_->getContentSize());
    coinsLabel_->setPosition(center());
    lineSprite_->setPosition(center());
}

std::string CoinsDiscountLabel::getCoinsString() const {
    return CommonUtil::numberFormatting(coins_);
}

CoinsDiscountBanner::CoinsDiscountBanner(int percent) {
    setCascadeOpacity(true);
    // The sash is as large as its picture, whose bottom left corner is the origin for the rate's
    // spot.
    setContentSize(place("CoinStoreLayer/banner_2.png", this, {0, 0}, anchor::kBottomLeft)->getContentSize());
    Node* rate = makeDigits(util::Format("+{0}%", percent), "CoinStoreLayer/CoinsNumber3/", 5);
    place(rate, this, {120, 210})->setRotation(-45);
}

}  // namespace plumvale
