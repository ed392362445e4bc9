#include "merge-ui/pinata/PinataPartyLooks.h"

#include "app/DataManager.h"
#include "merge/MergeData.h"
#include "merge/pinata/PinataPartyData.h"
#include "ui/Widgets.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

constexpr LabelStyle kPartyTitleStyle{.size = 130,
                                      .typeface = Typeface::Balanced,
                                      .gradient = {{242, 255, 97}, {253, 213, 17}},
                                      .outline = {{156, 0, 62}, 6},
                                      .shadow = {{135, 0, 73}, 0, -5},
                                      .fitWidth = 860,
                                      .arcRadius = 5000};

/// The middle of the band across the panel's top, in units of its dialogs, which their picture draws 2260 high.
constexpr float kBandMiddle = 2080;

constexpr char kTick[] = "partyClock";
constexpr float kClockScale = 0.55f;
/// The clock's centre from the label's, in units, clear of the longest ended word.
constexpr float kClockOffset = -198;

}  // namespace

LabelExt* placePinataPartyTitle(Node* dialog) {
    return place(makeText(gameText("PinataParty.title"), kPartyTitleStyle), dialog, {kMid, kBandMiddle});
}

bool PinataPartyClock::init(bool counting) {
    counting_ = counting;
    setCascadeOpacity(true);
    clock_ = place(loopSpine(UISpineFileID::Clock), this, {kClockOffset, 0});
    if (clock_) clock_->setScale(kClockScale);
    timerLabel_ = place(TimerLabel::create({.fontSize = 60,
                                            .textColor = {159, 65, 125},
                                            .outlineColor = {255, 231, 247},
                                            .outlineSize = 3,
                                            .perfectWidth = units(240)}),
                        this);
    // Once at once, then each second: a clock that is over already stops now and again at the first tick.
    updateTimeLabel();
    schedule(kTick, 1, [this] { updateTimeLabel(); });
    return true;
}

void PinataPartyClock::updateTimeLabel() {
    const int seconds = counting_ ? DataManager::currentMergeData()->getPinataPartyData()->getRemainSeconds() : 0;
    if (seconds > 0) return timerLabel_->updateTimerLabel(seconds);
    stopped_ = true;
    if (clock_) clock_->setAnimation("Stop", false);
    unschedule(kTick);
    timerLabel_->showFinished();
}

}  // namespace plumvale
