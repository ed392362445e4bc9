/*
 * Builds an event mode's coin counter from the frames in the folder it is given: a background, a
 * shining coin with an add sign on it, and an amount label, all in place before the inherited
 * updateMenuItem runs.
 */
#include "liveops-ui/EventCoinsMenuItem.h"

#include "ui/Kit.h"
#include "ui/counters/CounterParts.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {

bool EventCoinsMenuItem::init(std::string frames) {
    if (!initWithImage(frames + "coinsBg.png", nullptr)) return false;
    setCascadeOpacity(true);
    coinIconSprite_ = place(frames + "icon_coins.png", this, {30, 85}, 1);
    runIconShine(coinIconSprite_);
    addIconSprite_ = place(frames + "button_add.png", coinIconSprite_, {80, 25});

    coinsLabel_ = place(AnimateLabel::createWithTTF({}, kDefaultFontName, units(80)), this, {275, 90}, 1);
    coinsLabel_->setNumberFormatting(false);
    coinsLabel_->setPerfectWidth(units(300));
    coinsLabel_->getLabelTTF()->setStyle(kInfoStyle.inFace(Typeface::Latin).colored({185, 80, 49}).sized(80));
    updateMenuItem(false);
    return true;
}

Vec2 EventCoinsMenuItem::getVideoReminderPosition() const {
    // Measured in from the top right corner: 30 units left and 25 down.
    return Vec2(width(), height()) - units(30, 25);
}

}  // namespace plumvale
