/*
 * Builds three items of the top bar: a gear with a dot, a ring with the town's level and a shop
 * button with a badge. The gear asks the profile on entering the scene and again when an event
 * reports an unlock. The level item redraws itself whenever updateMenuItem is called. With an
 * active store, the shop's updateReminder either shows the badge and ends its timer or leaves the
 * timer running to ask again; two flags keep badge and timer from being started twice.
 */
#include "hub/top/TopBarButtons.h"

#include "app/DataManager.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeStoreData.h"
#include "town/TownData.h"
#include "town/TownLevel.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/counters/MainBasePanel.h"
#include "ui/pictures/ProgressTimerExt.h"

namespace plumvale {
namespace {

constexpr float kRingFillSeconds = 0.3f;
constexpr std::string_view kShopCheckKey = "shopReminder";
constexpr float kShopCheckSeconds = 60;
constexpr float kFullRing = 100;

}  // namespace

// Settings

bool MainSettingsMenuItem::init() {
    if (!initWithImage("MergeCommon/button_settings.png", nullptr)) return false;
    setCascadeOpacity(true);
    listen(kCustomEvent_UnlockNewProfile, [this] { showReminderIfNew(); });
    return true;
}

// The event reaches a button that already exists; asking again on entering gives the dot to
// something unlocked before that.
void MainSettingsMenuItem::onEnter() {
    Listening::onEnter();
    showReminderIfNew();
}

void MainSettingsMenuItem::showReminderIfNew() {
    if (DataManager::currentUser()->getProfileData()->isReminderNewProfile_1()) showDotReminder();
}

Vec2 MainSettingsMenuItem::getReminderPosition() const {
    return units(145, 155);
}

// The town's level

bool MainTownLevelMenuItem::init() {
    if (!initWithImage("MergeCommon/townLevelBg.png", nullptr)) return false;
    setCascadeOpacity(true);
    progress_ = place(ProgressTimerExt::create(SpriteExt::create("MergeCommon/townLevelProgress.png")), this);
    progress_->setRadial();
    levelLabel_ = place(VTLabelSpriteFrame::create("1", "MergeCommon/TownLevel/"), this);
    // Label and ring must both exist by now, since updateMenuItem writes to them without a check.
    updateMenuItem(false);
    setEnabled(false);
    return true;
}

void MainTownLevelMenuItem::updateMenuItem(bool animated) {
    const TownLevel* level = DataManager::currentTownData()->getTownLevel();
    levelLabel_->setString(std::to_string(level->getLevel()));
    const float progress = level->getLevelProgress();
    // A fill still under way would go on writing its own percentages against the new one.
    progress_->stopAllActions();
    if (!animated) return progress_->setPercentage(progress);
    // A full ring belongs to the level before: the new one fills from empty.
    const float from = progress_->getPercentage() >= kFullRing ? 0 : progress_->getPercentage();
    // A ring at 40 bound for 60 starts from 40; a ring at 100 bound for 20 starts from 0.
    progress_->setPercentage(from);
    progress_->run(act::tween(kRingFillSeconds, from, progress,
                              [ring = progress_](float percentage) { ring->setPercentage(percentage); }));
}

// The shop

bool MainShopMenuItem::init() {
    if (!initWithImage("MergeCommon/button_shop.png", nullptr)) return false;
    setCascadeOpacity(true);
    updateReminder();
    return true;
}

void MainShopMenuItem::updateReminder() {
    // A locked shelf has nothing to announce, and nothing to wait for yet.
    if (!MergeStoreData::isStoreItemActive()) return;
    const bool fresh = DataManager::currentMergeData()->getStoreData()->checkReminder();
    if (fresh && !displayReminder_) {
        displayReminder_ = true;
        showReminder();
        // With the badge up there is nothing left to wait for, so the polling rests until the
        // badge has gone.
        stopUpdateReminder();
    } else if (!fresh && displayReminder_) {
        displayReminder_ = false;
        hiddenReminder();
    }
    // Also reached from the timer's own tick; startUpdateReminder ignores the call while the timer
    // runs.
    if (!displayReminder_) startUpdateReminder();
}

// Unlike updateReminder, this leaves no timer behind, so the badge can return only after a call
// from outside.
void MainShopMenuItem::didReminder() {
    displayReminder_ = false;
    hiddenReminder();
    stopUpdateReminder();
}

void MainShopMenuItem::startUpdateReminder() {
    // The flag changes in the same step as it is read, so a second start does not schedule the key
    // twice.
    if (std::exchange(updatingReminder_, true)) return;
    schedule(kShopCheckKey, kShopCheckSeconds, [this] { doUpdatingReminder(); });
}

void MainShopMenuItem::stopUpdateReminder() {
    if (!std::exchange(updatingReminder_, false)) return;
    unschedule(kShopCheckKey);
}

Vec2 MainShopMenuItem::getReminderPosition() const {
    return units(185, 160);
}

}  // namespace plumvale
