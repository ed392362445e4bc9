/*
 * Fills the small green button with either a price in coins or a title, centred and shrunk to the
 * width. `init` creates the content after the background, and the other methods use it without a
 * check, so they need an `init` that succeeded.
 */
#include "ui/buttons/CommonItems.h"

#include "ui/Kit.h"
#include "ui/counters/CoinsLabel.h"

namespace plumvale {
namespace {

constexpr Spot kContentSpot{kMid, kMid + 5};
// The total for both sides: centred content keeps about 50 units free at each end.
constexpr float kContentMargins = units(100);
constexpr LabelStyle kTitle =
    kGreenButtonStyle.sized(90).inFace(Typeface::Balanced).shadowed(kGreenItemTitleShadowColor, 0, -2);

}  // namespace

bool CommonCoinsItem::init(int coins, MenuCallback callback, float width) {
    if (!initWithFrames(button_frames::kGreenSmall, width, std::move(callback))) return false;
    coinsLabel_ = CoinsLabel::createWithIcon(coins, -1, "Common/CoinsNumber2/", "Common/CoinsNumber3/");
    place(coinsLabel_, this, kContentSpot)->setPerfectWidth(width - kContentMargins);
    return true;
}

void CommonCoinsItem::updateCoins(int coins) {
    coinsLabel_->updateCoins(coins);
}

// The base changes the button alone; the coins have to be told separately.
void CommonCoinsItem::setEnabled(bool enabled) {
    MenuItemSpriteExt::setEnabled(enabled);
    coinsLabel_->setEnabled(enabled);
}

bool CommonTitleItem::init(const std::string& title, MenuCallback callback, float width) {
    if (!initWithFrames(button_frames::kGreenSmall, width, std::move(callback))) return false;
    titleLabel_ = place(makeText(title, kTitle), this, kContentSpot);
    titleLabel_->setPerfectWidth(width - kContentMargins);
    return true;
}

void CommonTitleItem::updateTitle(const std::string& title) {
    titleLabel_->setString(title);
}

void CommonTitleItem::setEnabled(bool enabled) {
    MenuItemSpriteExt::setEnabled(enabled);
    // Uses the style that the label was made with, so that enabling brings back its first colours.
    inkTitle(titleLabel_, kTitle, enabled);
}

}  // namespace plumvale
