/*
 * Shows one mode's energy meter with two ways to add to it, a rewarded video and a purchase with
 * coins. The mode's change event, a finished video, a purchase and the closing of the coin store
 * all end in `updateVideoStatus`, which redraws the count, the countdown and the buttons. Between
 * those, a tick each second redraws the countdown alone. The meter is fetched anew each time, and
 * without one the display stays as it was.
 */
#include "liveops/ui/EventEnergyAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/common/EnergyMeter.h"
#include "store/coins/CoinStoreAlert.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/buttons/CommonItems.h"
#include "ui/video/CommonVideoItem.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr const char* kBackground = "AlertBg/AlertBg_15.webp";
constexpr std::string_view kTick = "refillTick";
constexpr float kButtonWidth = 1000;

constexpr LabelStyle kCountStyle{
    .size = 200, .typeface = Typeface::Latin, .outline = {{188, 15, 15}, 6}, .shadow = {{169, 11, 11}, 0, -4}};
constexpr LabelStyle kExplanationStyle =
    kInfoStyle.sized({80, {{Ru, 70}, {It | Ja | Ko | Tr, 75}, {Th, 90}}}).lineSpaced(-2).boxed(650, 260);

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
    place(makeLabel(mode_.infoKey, kExplanationStyle), this, {1050, 1190});
    refillTimeLabel_ =
        place(VTLabelSpriteFrame::create("00:00", std::string(mode_.alertFrames) + "TimeNumber/"), this, {1050, 970});
    createButtons();
    // Comes last, because it writes to the labels and buttons made above.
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
    videoMenuItem_ = video_->drive(CommonVideoItem::createBlueBig(nullptr, kButtonWidth), [this] {
        EnergyMeter* meter = mode_.meter();
        return meter && !meter->isEnergyFull();
    });
    place(videoMenuItem_, menu_, {kMid, 550});
    refillMenuItem_ = place(makeCoinsButton(mode_.price, kButtonWidth, [this](MenuItem*) { refillMenuItemAction(); }),
                            menu_, {kMid, 250});
    // Each offers one point, shown at its right end, clear of the button's own icon and title.
    for (MenuItemSpriteExt* button :
         {static_cast<MenuItemSpriteExt*>(videoMenuItem_), static_cast<MenuItemSpriteExt*>(refillMenuItem_)}) {
        SpriteExt* energy = place(std::string(mode_.alertFrames) + "energy_2.png", button, {kRightEdge - 130, kMid}, 5);
        place(makeText("+1", kCountStyle.sized(90)), energy, {kMid, kMid});
    }
}

void EventEnergyAlert::updateVideoStatus() {
    EnergyMeter* meter = mode_.meter();
    if (!meter) return;
    meter->updateEnergyRefillTime();
    shownCount_ = meter->getEnergyCount();
    energyLabel_->setString(std::to_string(shownCount_));
    // Dropped first in either case: a full meter needs no tick, and one that is still filling gets
    // a fresh one below.
    unschedule(kTick);
    if (meter->isEnergyFull()) {
        refillTimeLabel_->setString("00:00");
    } else {
        schedule(kTick, 1, [this] { updateRefillTimeLabel(); });
        // The first tick is a second away, so the label is filled in now.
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
    // Stopping here is not final. If the refill also changed the count, the check at the end calls
    // `updateVideoStatus`, which starts the tick again unless the meter is full. That check must
    // therefore stay after this step.
    if (seconds <= 0) {
        refillTimeLabel_->setString("00:00");
        unschedule(kTick);
    } else {
        refillTimeLabel_->setString(CommonUtil::secondsFormatting(seconds, true));
    }
    // The two methods call each other, but only once round. With 3 shown and 4 in the meter,
    // `updateVideoStatus` stores 4 in `shownCount_` before it calls back here, and the counts then
    // agree.
    if (meter->getEnergyCount() != shownCount_) updateVideoStatus();
}

void EventEnergyAlert::refillMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    EnergyMeter* meter = mode_.meter();
    if (!meter) return;
    bool shortOfCoins = false;
    // The meter decides whether to sell and calls this to take the payment. The flag tells a lack
    // of coins from a sale that never reached payment, which leaves it false and opens no store.
    // It is captured by reference, so the payment has to happen before `buyEnergy` returns.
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
    // Coins bought there do not complete the refill: the dialog is only redrawn, and the player
    // presses the button again.
    store->didDismissCallback = [this](AlertBoard*) { updateVideoStatus(); };
    store->showInNode(this);
}

}  // namespace plumvale
