#include "ui/counters/CoinStoreMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/animation/Armature.h"
#include "platform/ads/AdManager.h"
#include "ui/Kit.h"
#include "ui/counters/CounterParts.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

constexpr std::string_view kReminderCheckKey = "videoReminder";
constexpr float kReminderCheckSeconds = 3;

}  // namespace

CoinStoreMenuItem::CoinStoreMenuItem() {
    listen(kCustomEvent_UpdatedCoinsCount, [this] { updateMenuItem(true); });
    for (const std::string_view event : {kAdVideoCallbackEventDidCache, kAdVideoCallbackEventDidDismiss}) {
        listen(event, [this] { run(act::after(0.1f, [this] { updateVideoReminder(); })); });
    }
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
    updateVideoReminder();
}

Vec2 CoinStoreMenuItem::getCoinIconPosition(bool inWorld) const {
    if (!coinIconSprite_) return {};
    return inWorld ? toWorld(coinIconSprite_->getPosition()) : coinIconSprite_->getPosition();
}

// The badge

void CoinStoreMenuItem::updateVideoReminder() {
    if (!isFreeCoinsVideoOffered()) return hiddenVideoReminder();
    if (isShowAddIcon_ && canWatchFreeCoinsVideo() && AdManager::isAdVideoCached(true)) return showVideoReminder();
    hiddenVideoReminder();
    startUpdateVideoReminder();
}

void CoinStoreMenuItem::showVideoReminder() {
    displayVideoRemind_ = true;
    stopUpdateVideoReminder();
    if (videoReminderArmature_) return videoReminderArmature_->setVisible(true);

    Armature* badge =
        GameAnimationManager::getInstance()->createArmatureWithType(GameAnimationType::LivesVideoReminder, false);
    videoReminderArmature_ = place(badge, this, getVideoReminderPosition(), 1);
    if (badge) badge->play("LivesVideoReminder", true);
}

void CoinStoreMenuItem::hiddenVideoReminder() {
    displayVideoRemind_ = false;
    if (videoReminderArmature_) videoReminderArmature_->setVisible(false);
}

void CoinStoreMenuItem::startUpdateVideoReminder() {
    if (!isShowAddIcon_ || isScheduled(kReminderCheckKey)) return;
    schedule(kReminderCheckKey, kReminderCheckSeconds, [this] { updateVideoReminder(); });
}

void CoinStoreMenuItem::stopUpdateVideoReminder() {
    unschedule(kReminderCheckKey);
}

Vec2 CoinStoreMenuItem::getVideoReminderPosition() const {
    return Vec2(width(), height()) - units(25, 25);
}

}  // namespace plumvale
