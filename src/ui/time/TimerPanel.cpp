#include "ui/time/TimerPanel.h"

#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/time/ClockBeside.h"
#include "ui/time/Countdown.h"

namespace plumvale {
namespace {

/// What the clock keeps from the countdown's glyphs, in points.
constexpr float kClockGap = 2;

}  // namespace

bool TimerPanel::init(TimerPanelDelegate* delegate) {
    SpriteExt* plate = SpriteExt::create("Common/timerBg.png");
    setContentSize(plate->getContentSize());
    setCascadeOpacity(true);
    place(plate, this);

    clockAnimation_ = place(loopSpine(UISpineFileID::Clock), this, {20, kMid});
    if (clockAnimation_) clockAnimation_->setScale(0.8f);
    if (clockAnimation_) clockHomeX_ = clockAnimation_->getPosition().x;
    timerLabel_ = place(TimerLabel::create({.perfectWidth = units(310)}), this, {250, kMid + 4});

    if (delegate) {
        runCountdown(
            this, [delegate] { return delegate->getRemainSeconds(); },
            [this](int seconds) { updateTimerLabel(seconds); });
    }
    return true;
}

void TimerPanel::updateTimerLabel(int seconds) {
    timerLabel_->updateTimerLabel(seconds);
    if (clockAnimation_) setClockBeside(*clockAnimation_, clockHomeX_, *timerLabel_, kClockGap, seconds <= 0);
    if (seconds > 0) return;
    stopCountdown(this);
    stopClock(clockAnimation_);
}

}  // namespace plumvale
