#include "ui/time/TimerPanel.h"

#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/PictureFaces.h"
#include "ui/layout/PlateFit.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/time/ClockBeside.h"
#include "ui/time/Countdown.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

/// What the clock keeps from the countdown's glyphs, in points.
constexpr float kClockGap = 2;
/// The countdown stands right of the clock, on the plate's face.
constexpr Spot kCountdownSpot{250, kMid + 4};

}  // namespace

bool TimerPanel::init(TimerPanelDelegate* delegate) {
    plate_ = Scale9SpriteExt::createStretched("Common/timerBg.png", {});
    setContentSize(plate_->getContentSize());
    setCascadeOpacity(true);
    place(plate_, this);

    clockAnimation_ = place(loopSpine(UISpineFileID::Clock), this, {20, kMid});
    if (clockAnimation_) clockAnimation_->setScale(0.8f);
    if (clockAnimation_) clockHomeX_ = clockAnimation_->getPosition().x;
    timerLabel_ = place(TimerLabel::create({.perfectWidth = units(310)}), this, kCountdownSpot);
    countdownHomeX_ = timerLabel_->getPosition().x;

    if (delegate) {
        runCountdown(
            this, [delegate] { return delegate->getRemainSeconds(); },
            [this](int seconds) { updateTimerLabel(seconds); });
    }
    return true;
}

void TimerPanel::updateTimerLabel(int seconds) {
    const bool ended = seconds <= 0;
    // A plate widened for the word comes back to its own width when its owner counts again.
    if (!ended) setPlateWidth(getContentSize().width);
    // The word for an ended countdown takes the whole face, from its middle; the countdown, the room right of the
    // clock.
    timerLabel_->setPositionX(ended ? plate_->getPosition().x : countdownHomeX_);
    timerLabel_->updateTimerLabel(seconds);
    if (ended) {
        widenForEndedWord();
    } else {
        keepCountdownOnFace();
    }
    if (clockAnimation_) setClockBeside(*clockAnimation_, clockHomeX_, *timerLabel_, kClockGap, ended);
    if (!ended) return;
    stopCountdown(this);
    stopClock(clockAnimation_);
}

void TimerPanel::keepCountdownOnFace() {
    // A countdown that keeps the smallest size that reads, as a long Thai one, and still reaches past the face's right
    // stands further left, into the clock's room; the clock steps out beside it.
    const std::optional<Rect> ink = inkOf(*timerLabel_);
    const std::optional<Rect> face = timerLabel_->heldFace();
    if (!ink || !face || ink->right() <= face->right()) return;
    const float over = std::min(ink->right() - face->right(), std::max(0.f, ink->left() - face->left()));
    timerLabel_->setPositionX(timerLabel_->getPosition().x - over);
}

void TimerPanel::widenForEndedWord() {
    // A word that its smallest size that reads leaves wider than the face widens the plate about its middle, until
    // the face holds it.
    const std::optional<Rect> ink = inkOf(*timerLabel_);
    if (!ink) return;
    const Size own = plate_->getContentSize();
    const Size needed = plateSizeFor(*plate_, own, {ink->size.width, 0});
    if (needed.width > own.width) setPlateWidth(needed.width);
}

void TimerPanel::setPlateWidth(float width) {
    if (plate_->getContentSize().width == width) return;
    plate_->setPreferredSize({width, plate_->getContentSize().height});
    keepOnFace(timerLabel_, *plate_);
}

}  // namespace plumvale
