/*
 * Fills the top-bar panels with coins, lives, merge energy and merge cash. Each `init` runs the
 * base one, subscribes to the event for its value and calls `updatePanel` for the first drawing.
 * Lives and energy also count down: their `updatePanel` can start a one-second tick, which stops
 * itself when there is nothing left to wait for. Energy depends on the server's time as well, and
 * shows an offline mark in place of the plus sign while it waits without it.
 */
#include "ui/counters/MainPanels.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "merge/MergeData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/counters/CounterParts.h"
#include "ui/layout/IconGap.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

constexpr std::string_view kTickKey = "tick";

}  // namespace

// Coins

bool MainCoinPanel::init(float width, bool videoReminder) {
    // Set before the base `init`, which already asks `shouldDisplayVideoReminder`.
    videoReminder_ = videoReminder;
    if (!MainBasePanel::init(width)) return false;
    listen(kCustomEvent_UpdatedCoinsCount, [this] { updatePanel(true); });
    updatePanel(false);
    return true;
}

void MainCoinPanel::updatePanel(bool animated) {
    numberLabel_->updateLabelNumber(DataManager::currentUser()->getCoinCount(), animated);
    updateVideoReminder();
}

void MainCoinPanel::showCount(int coins) {
    // This lasts until the next `updatePanel`, which writes the player's real balance again.
    numberLabel_->updateLabelNumber(coins, false);
}

bool MainCoinPanel::canWatchVideoAd() const {
    return canWatchFreeCoinsVideo();
}

// Lives

bool MainLifePanel::init(float width) {
    if (!MainBasePanel::init(width)) return false;
    lifeCountLabel_ = place(makeLifeCountLabel(), icon_, {kMid, kMid + 6}, 1);
    unlimitedIcon_ = place("Common/icon_unlimitedLives.png", icon_, {kMid, kMid + 4}, 1);

    listen(kCustomEvent_UpdatedLifeCount, [this] { updatePanel(false); });
    listen(kCustomEvent_UpdatedLanguage, [this] {
        // The label holds text and sizes of the old language; with the pointer cleared,
        // `showFullLabel` makes a new one.
        removeChild(std::exchange(fullLabel_, nullptr));
        updatePanel(false);
    });
    updatePanel(false);
    return true;
}

void MainLifePanel::updatePanel(bool) {
    // Scheduled before the first tick, because that tick cancels the schedule if there is no time
    // to show.
    schedule(kTickKey, 1, [this] { tick(); });
    tick();
}

void MainLifePanel::tick() {
    const LifeStatus status = LifeStatus::current();
    status.showOnHeart(lifeCountLabel_, unlimitedIcon_);
    if (status.secondsLeft) {
        hiddenFullLabel();
        numberLabel_->setString(CommonUtil::secondsFormatting(*status.secondsLeft, true));
    } else {
        showFullLabel();
        // With nothing to count, the panel rests until an event calls `updatePanel`, which
        // schedules the tick again.
        unschedule(kTickKey);
    }
}

void MainLifePanel::showFullLabel() {
    using namespace lang;
    if (!fullLabel_) {
        // The text has the space from 130 units to 30 short of the right edge: a panel of 400
        // units gives a room of 240 and a centre of 250.
        const float room = inUnits(width()) - 160;
        fullLabel_ = place(makeFullLabel({75, {{Cjk, 70}, {Vi, 64}, {Th, 85}}}, room), this,
                           {130 + room / 2, kMid + perLanguage(0, {{Cjk, -4}, {Hi, -6}})}, 1);
        keepClearOfIcons(fullLabel_, {icon_}, units(room));
    }
    fullLabel_->setVisible(true);
    // "Full" and the countdown share one place, so each hides the other.
    numberLabel_->setVisible(false);
}

void MainLifePanel::hiddenFullLabel() {
    if (fullLabel_) fullLabel_->setVisible(false);
    numberLabel_->setVisible(true);
}

// Energy

MainEnergyPanel::MainEnergyPanel() : MainBasePanel(MainPanelType::Energy) {
    // Without merge data `energyData_` stays empty, and the updates below return without drawing
    // anything.
    if (const MergeData* merge = DataManager::currentMergeData()) energyData_ = merge->getEnergyData();
}

bool MainEnergyPanel::init(float width) {
    if (!MainBasePanel::init(width)) return false;
    listen(kCustomEvent_UpdateMergeEnergy, [this] { updatePanel(true); });
    updatePanel(false);
    return true;
}

void MainEnergyPanel::onEnter() {
    MainBasePanel::onEnter();
    // News of the server's time matters only while the panel is in the scene, so the subscription
    // runs from here to `onExit`. The callback uses `this` and must not outlive the panel.
    serverTimeUpdates_ = VTDateOnline::subscribe([this](VTDate*) { updatePanel(true); });
}

void MainEnergyPanel::onExit() {
    serverTimeUpdates_.end();
    MainBasePanel::onExit();
}

void MainEnergyPanel::updatePanel(bool animated) {
    if (!energyData_) return;
    // The energy is brought up to date first, so that the count and the test for full agree with
    // the present time.
    energyData_->updateEnergy();
    updateEnergy(animated);

    const bool isWaiting = !energyData_->isDisplayFull();
    if (isWaiting) {
        showTime();
    } else {
        hiddenTime();
    }
    // `showTime` ticks at once and may already have found the energy full. It gets that far only
    // with the server's time known, so this line then also says not offline.
    setOffline(isWaiting && !VTDateOnline::isUpdated());
}

void MainEnergyPanel::updateEnergy(bool animated) {
    if (!energyData_) return;
    const int count = energyData_->getDispalyNum();
    // The new count is stored and compared in one step, and the label is touched only on a change.
    // So the tick's unanimated update does not disturb a count that `updatePanel(true)` has just
    // drawn. The starting -1 makes the first count, even zero, appear.
    if (std::exchange(shownCount_, count) != count) numberLabel_->updateLabelNumber(count, animated);
}

void MainEnergyPanel::tick() {
    // The tick needs `energyData_` and `timeLabel_`; `showTime`, which starts it, has made sure of
    // both.
    energyData_->updateEnergy();
    // Without the server's time the wait is unknown, so the tick shows dashes and leaves the count
    // alone.
    if (!VTDateOnline::isUpdated()) return timeLabel_->setString("--:--");

    // A negative time leaves the previous text standing.
    if (const double seconds = energyData_->getDisplayNextEnergyTime(); seconds >= 0) {
        timeLabel_->setString(CommonUtil::secondsFormatting(wholeSeconds(seconds), true));
    }
    updateEnergy(false);
    if (energyData_->isDisplayFull()) {
        hiddenTime();
        setOffline(false);
    }
}

void MainEnergyPanel::showTime() {
    if (!energyData_) return;
    if (!timeBackground_) {
        // The tab is centred under the number and hangs down from its top edge.
        timeBackground_ =
            place("MergeCommon/timeBg.png", this, Vec2(numberLabel_->getPosition().x, units(20)), {anchor::kTop, -1});
        timeLabel_ = place(VTLabelSpriteFrame::create("00:00", "MergeCommon/EnergyTime/"), timeBackground_, {kMid, 24});
        timeLabel_->setCharacterOffset(units(-2, 0));
    }
    timeBackground_->setVisible(true);
    // The schedule comes before the direct tick, since that tick may find the energy full and
    // cancel it through `hiddenTime`.
    schedule(kTickKey, 1, [this] { tick(); });
    tick();
}

void MainEnergyPanel::hiddenTime() {
    if (timeBackground_) timeBackground_->setVisible(false);
    unschedule(kTickKey);
}

void MainEnergyPanel::showOffline() {
    if (!offlineMark_) offlineMark_ = place("MergeCommon/Offline.png", this, {100, 30});
    offlineMark_->setVisible(true);
}

void MainEnergyPanel::hiddenOffline() {
    if (offlineMark_) offlineMark_->setVisible(false);
}

void MainEnergyPanel::setOffline(bool offline) {
    // The offline mark and the plus sign sit in nearly the same spot, so one is hidden whenever
    // the other is shown.
    if (offline) {
        showOffline();
        hiddenAddSprite();
    } else {
        hiddenOffline();
        showAddSprite();
    }
}

// Cash

bool MainCashPanel::init(float width) {
    if (!MainBasePanel::init(width)) return false;
    // The base has just made the plus sign, so it can be hidden only after the base `init`.
    hiddenAddSprite();
    setEnabled(false);
    listen(kCustomEvent_UpdateMergeCash, [this] { updatePanel(true); });
    updatePanel(false);
    return true;
}

void MainCashPanel::updatePanel(bool animated) {
    numberLabel_->updateLabelNumber(DataManager::currentMergeData()->getCashData()->getDispalyNum(), animated);
}

}  // namespace plumvale
