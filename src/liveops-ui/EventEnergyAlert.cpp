/*
 * Shows an event mode's energy meter in a dialog and adds to it for a video or for coins. The
 * mode's change event, a purchase, a finished video and the closing of the coin store all lead to
 * updateVideoStatus, which settles the meter before it redraws. While the meter is filling, a
 * one-second tick runs updateRefillTimeLabel, which goes back to updateVideoStatus once the count
 * has moved. Handlers fetch the meter anew through mode_ and check it for null.
 */
#include "liveops-ui/EventEnergyAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/EnergyOfferMenuItem.h"
#include "liveops/common/EnergyMeter.h"
#include "store/coins/CoinStoreAlert.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr const char* kBackground = "AlertBg/AlertBg_15.webp";
constexpr std::string_view kTick = "refillTick";

constexpr LabelStyle kCountStyle{
    .size = 200, .typeface = Typeface::Latin, .outline = {{188, 15, 15}, 6}, .shadow = {{169, 11, 11}, 0, -4}};
/// Beside the bolt, all the way to the panel's edge, and from under the title to the clock.
constexpr LabelStyle kExplanationStyle =
    kInfoStyle.sized({80, {{Ru, 70}, {It | Ja | Ko | Tr, 75}, {Th, 90}}}).lineSpaced(-2).boxed(720, 270);
constexpr Spot kExplanationSpot{1070, 1200};

}  // namespace

EventEnergyAlert::EventEnergyAlert(const EnergyMode& mode, TAPayScene payScene)
    : AlertBoard({.backgroundFile = kBackground}), mode_(mode), sheet_(mode.alertSheet), payScene_(payScene) {
    listen(mode.changedEvent, [this] { updateVideoStatus(); });
}

void EventEnergyAlert::unload() {
    AlertBoard::unload();
    ResourceManager::removeTextureForKey(kBackground);
}

bool EventEnergyAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText(mode_.titleKey));
    createEnergyIcon();
    place(makeLabel(mode_.infoKey, kExplanationStyle), this, kExplanationSpot);
    refillTimeLabel_ =
        place(VTLabelSpriteFrame::create("00:00", std::string(mode_.alertFrames) + "TimeNumber/"), this, {1050, 970});
    createButtons();
    // Comes last, since it writes to the labels and buttons and calls video_, all made above.
    updateVideoStatus();
    return true;
}

void EventEnergyAlert::createEnergyIcon() {
    SpriteExt* icon = place(std::string(mode_.alertFrames) + "energy_1.png", this, {480, 1080});
    icon->setCascadeOpacity(true);
    energyLabel_ = place(makeText("0", kCountStyle), icon, {kMid, 220});
}

void EventEnergyAlert::createButtons() {
    video_ = RewardedVideo::attach(this, mode_.placement, [this] { adVideoDidCompleted(); });
    videoMenuItem_ = place(EnergyVideoMenuItem::create(mode_), menu_, {kMid, 550});
    // The callback writes to videoMenuItem_, so the button is made before it is set.
    video_->updateStatusCallback = [this] { updateVideoMenuItem(); };
    video_->startOnTap(videoMenuItem_);
    refillMenuItem_ = place(EnergyRefillMenuItem::create(mode_), menu_, {kMid, 250});
    refillMenuItem_->setCallback([this](MenuItem*) { refillMenuItemAction(); });
}

void EventEnergyAlert::updateVideoMenuItem() {
    EnergyMeter* meter = mode_.meter();
    // At the cap, or with today's videos watched, there is nothing to offer.
    if (!meter || meter->isEnergyFull() || video_->secondsUntilAllowed() > 0) {
        videoMenuItem_->setLoading(false);
        return videoMenuItem_->setEnabled(false);
    }
    // From here the button follows the video: greyed with the loading caption until one is ready,
    // then enabled and marked free.
    const bool ready = RewardedVideo::isReady();
    videoMenuItem_->setLoading(!ready);
    videoMenuItem_->setEnabled(ready);
}

void EventEnergyAlert::updateVideoStatus() {
    EnergyMeter* meter = mode_.meter();
    if (!meter) return;
    // Settled first, so that the count, the fullness and the refill button below reflect the
    // points gained up to now.
    meter->updateEnergyRefillTime();
    shownCount_ = meter->getEnergyCount();
    energyLabel_->setString(std::to_string(shownCount_));
    // Stopped before the choice below: a full meter is left without a tick, and a filling one
    // starts it afresh.
    unschedule(kTick);
    if (meter->isEnergyFull()) {
        refillTimeLabel_->setString("00:00");
    } else {
        schedule(kTick, 1, [this] { updateRefillTimeLabel(); });
        updateRefillTimeLabel();
    }
    refillMenuItem_->setEnabled(!meter->isEnergyFull());
    video_->refresh();
}

void EventEnergyAlert::updateRefillTimeLabel() {
    EnergyMeter* meter = mode_.meter();
    if (!meter) return;
    meter->updateEnergyRefillTime();
    const int seconds = meter->getEnergyRefillRemainSeconds();
    if (seconds <= 0) {
        refillTimeLabel_->setString("00:00");
        unschedule(kTick);
    } else {
        refillTimeLabel_->setString(CommonUtil::secondsFormatting(seconds, true));
    }
    // A point has come in. The two methods call each other, but updateVideoStatus stores the new
    // count before it comes back here: with 1 shown and 2 in the meter, the nested call compares 2
    // with 2 and stops.
    if (meter->getEnergyCount() != shownCount_) updateVideoStatus();
}

void EventEnergyAlert::refillMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    EnergyMeter* meter = mode_.meter();
    if (!meter) return;
    bool shortOfCoins = false;
    // The function given to the meter takes the coins and returns whether they were paid. It
    // writes to a local by reference, so it must run before buyEnergy returns. If it is not called
    // at all, shortOfCoins stays false and the dialog is just redrawn.
    meter->buyEnergy([this, &shortOfCoins] {
        shortOfCoins = !DataManager::currentUser()->costCoins(mode_.price, mode_.coinReason, true);
        return !shortOfCoins;
    });
    if (shortOfCoins) return showCoinStore();
    updateVideoStatus();
}

void EventEnergyAlert::adVideoDidCompleted() {
    if (EnergyMeter* meter = mode_.meter()) meter->addEnergy(1, true);
    updateVideoStatus();
}

void EventEnergyAlert::showCoinStore() {
    CoinStoreAlert* store = CoinStoreAlert::create(payScene_);
    if (!store) return;
    // This dialog stays under the store and is redrawn when the store closes; the purchase is not
    // repeated, so the player taps again.
    store->didDismissCallback = [this](AlertBoard*) { updateVideoStatus(); };
    store->showInNode(this);
}

}  // namespace plumvale
