/*
 * Draws the coin count beside a shining coin icon, with a badge for the free-coins video. The
 * constructor subscribes to events and `init` builds the nodes; both lead to `updateMenuItem`,
 * which writes the count and has the badge checked again. The overrides answer for the badge:
 * whether it is offered, whether a video can be watched, and how it is drawn.
 */
#include "ui/counters/CoinStoreMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/animation/Armature.h"
#include "ui/Kit.h"
#include "ui/counters/CounterParts.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

constexpr float kReminderCheckSeconds = 3;

}  // namespace

CoinStoreMenuItem::CoinStoreMenuItem() : VideoReminderItem(kReminderCheckSeconds) {
    // Subscribing here and not in `init` lets a subclass with its own `init` follow the coins too.
    // The nodes are still null at this point, hence the null checks in the methods below.
    listen(kCustomEvent_UpdatedCoinsCount, [this] { updateMenuItem(true); });
    listenToVideoEvents();
}

bool CoinStoreMenuItem::init() {
    if (!initWithImage("Common/bg.png", nullptr)) return false;
    setCascadeOpacity(true);
    coinIconSprite_ = place("Common/icon_coins_1.png", this, {115, 86}, 1);
    runIconShine(coinIconSprite_);
    addIconSprite_ = place("Common/button_buy.png", coinIconSprite_, {195, 40});

    coinsLabel_ = place(AnimateLabel::createWithSpriteFrame({}, "Common/Number/"), this, {430, 85}, 1);
    coinsLabel_->setNumberFormatting(false);
    coinsLabel_->setPerfectWidth(units(390));
    spaceDigits(coinsLabel_->getLabelSpriteFrame(), 2, 15);
    updateMenuItem(false);
    return true;
}

void CoinStoreMenuItem::updateMenuItem(bool animated) {
    if (coinsLabel_) coinsLabel_->updateLabelNumber(DataManager::currentUser()->getCoinCount(), animated);
    updateVideoReminder();
}

void CoinStoreMenuItem::setAddIconShown(bool shown) {
    isShowAddIcon_ = shown;
    if (addIconSprite_) addIconSprite_->setVisible(shown);
    // The plus sign is one of the conditions for the badge, so a change to it means checking the
    // badge again.
    updateVideoReminder();
}

Vec2 CoinStoreMenuItem::getCoinIconPosition(bool world) const {
    if (!coinIconSprite_) return {};
    const Vec2 local = coinIconSprite_->getPosition();
    // The position is relative to the icon's parent, so the parent does the conversion.
    return world ? coinIconSprite_->getParent()->toWorld(local) : local;
}

// The badge

bool CoinStoreMenuItem::isVideoReminderOffered() const {
    return isShowAddIcon_ && isFreeCoinsVideoOffered();
}

bool CoinStoreMenuItem::canWatchVideoAd() const {
    return canWatchFreeCoinsVideo();
}

void CoinStoreMenuItem::drawVideoReminder(bool shown) {
    // The badge is built on its first showing; later calls only switch its visibility.
    if (videoReminderArmature_) return videoReminderArmature_->setVisible(shown);
    if (!shown) return;
    Armature* badge =
        GameAnimationManager::getInstance()->createArmatureWithType(GameAnimationType::LivesVideoReminder, false);
    videoReminderArmature_ = place(badge, this, getVideoReminderPosition(), 1);
    if (badge) badge->play("LivesVideoReminder", true);
}

Vec2 CoinStoreMenuItem::getVideoReminderPosition() const {
    return Vec2(width(), height()) - units(25, 25);
}

}  // namespace plumvale
