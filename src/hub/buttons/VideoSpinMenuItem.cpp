/*
 * Builds two wheel buttons on one shared face: one whose disc keeps turning and which follows the
 * spin's video record, and one that stands still under a title. The first swaps its title for a
 * countdown while a cool-down runs. Its refresh runs when it is built and shortly after a video
 * event, and asks for a video whenever none is cached, so the event that reports a cached video
 * brings the refresh round again.
 */
#include "hub/buttons/VideoSpinMenuItem.h"

#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "platform/ads/AdManager.h"
#include "ui/Kit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

constexpr int kDiskActionTag = 999;
constexpr float kDiskTurnSeconds = 5;
constexpr float kDiskTurnDegrees = 720;
constexpr float kDiskRestSeconds = 0.5f;
constexpr float kEventDelay = 0.1f;
// In units.
constexpr float kDiskY = 190;
constexpr float kTitlePlateY = 72;
constexpr Vec2 kPointerAnchor{0.5f, 0.41f};

/// The picture of a wheel with its pointer and a plate for the title or the countdown. Null when the button's picture
/// is missing; otherwise the disc, which may turn, and the plate.
std::pair<SpriteExt*, Scale9SpriteExt*> initSpinFace(MainMenuItem& button) {
    if (!button.initWithImage("MainMenuLayer/Button/button_spin.png", nullptr)) return {};
    SpriteExt* disk = place(SpriteExt::create("MainMenuLayer/Button/button_spinDisk.png"), &button, {kMid, kDiskY});
    place("MainMenuLayer/Button/button_spinPointer.png", &button, {kMid, kDiskY}, kPointerAnchor);
    auto* plate = place(Scale9SpriteExt::createStretched("MainMenuLayer/Button/button_titleBg.png", {}), &button,
                        {kMid, kTitlePlateY});
    return {disk, plate};
}

}  // namespace

VideoSpinMenuItem::VideoSpinMenuItem() {
    for (const std::string_view event :
         {kAdVideoCallbackEventDidCache, kAdVideoCallbackEventDidDismiss, kAdVideoCallbackEventDidShowFailed}) {
        // The refresh waits a tenth of a second after the event, as an action run on the button
        // itself.
        listen(event, [this] { run(act::after(kEventDelay, [this] { updateMenuItem(); })); });
    }
}

bool VideoSpinMenuItem::initMenuItem() {
    spinVideoAdData_ = DataManager::currentUser()->getAdData()->getSpinVideoAdData();
    Scale9SpriteExt* plate = nullptr;
    std::tie(diskSprite_, plate) = initSpinFace(*this);
    setTextPlate(plate);
    // Checked before the disc is set turning, since that uses the disc without a check of its own.
    if (!diskSprite_) return false;
    setRepeatDiskAction(true);
    updateMenuItem();
    return true;
}

bool PaidSpineMenuItem::initMenuItem() {
    const auto [disk, plate] = initSpinFace(*this);
    if (!disk) return false;
    setTextPlate(plate);
    showTitleLabel("MainMenuItem.spin");
    return true;
}

void VideoSpinMenuItem::setRepeatDiskAction(bool on) {
    repeatDiskAction_ = on;
    if (on) {
        runDiskAction();
    } else {
        diskSprite_->stopActionByTag(kDiskActionTag);
    }
}

void VideoSpinMenuItem::runDiskAction() {
    if (!repeatDiskAction_) return;
    // A second start would otherwise leave two turns running on the disc at once.
    diskSprite_->stopActionByTag(kDiskActionTag);
    // Two full turns in 5 seconds end at the angle they began from, so with the half second's rest
    // each round takes 5.5 seconds and the disc comes to rest the same way up.
    diskSprite_->run(act::forever(act::sequence(act::backInOut(act::rotateBy(kDiskTurnSeconds, kDiskTurnDegrees)),
                                                act::delay(kDiskRestSeconds))),
                     kDiskActionTag);
}

bool VideoSpinMenuItem::canWatchVideoAd() const {
    if (!spinVideoAdData_) return false;
    // The round's last video counts on the day it started.
    if (!spinVideoAdData_->isJackpotVideoAd()) spinVideoAdData_->checkResetVideoAdsCount();
    return spinVideoAdData_->getVideoAdsRemainCount() >= 1 && spinVideoAdData_->getVideoAdsRemainSeconds() < 1;
}

int VideoSpinMenuItem::getRemainSeconds() const {
    return spinVideoAdData_ ? spinVideoAdData_->getVideoAdsRemainSeconds() : 0;
}

void VideoSpinMenuItem::updateMenuItem() {
    if (!spinVideoAdData_) return;
    updateVideoReminder();
    const bool loaded = AdManager::isAdVideoCached(true);
    const bool coolingDown =
        spinVideoAdData_->getVideoAdsRemainCount() >= 1 && spinVideoAdData_->getVideoAdsRemainSeconds() >= 1;
    // With 2 videos left and 40 seconds to wait the countdown shows; with none left, or with no
    // wait, the title shows, even while no video is loaded.
    if (!(canWatchVideoAd() && loaded) && coolingDown) {
        hiddenTitleLabel();
        showTimeLabel();
    } else {
        hiddenTimeLabel();
        showTitleLabel("MainMenuItem.spin");
    }
    if (!loaded) AdManager::prepareAdVideo();
}

}  // namespace plumvale
