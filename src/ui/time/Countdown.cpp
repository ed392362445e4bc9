/*
 * Ties a once-a-second tick to a node and passes the remaining seconds to a callback that updates
 * the node's display. Nothing is counted down here: the seconds come from `secondsLeft`, so a late
 * tick still shows the right time. The makers build a node, let it own the tick and supply the
 * matching `show`.
 */
#include "ui/time/Countdown.h"

#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"

namespace plumvale {
namespace {

constexpr std::string_view kCountdownKey = "countdown";

}  // namespace

void runCountdown(Node* owner, SecondsLeft secondsLeft, std::function<void(int)> show, std::function<void()> finished) {
    stopCountdown(owner);
    const int atFirst = std::max(0, secondsLeft());
    show(atFirst);
    // At zero a tick is still needed if there is a `finished` to run; without one there is nothing
    // left to schedule.
    if (atFirst == 0 && !finished) return;

    owner->schedule(kCountdownKey, 1, [=] {
        const int seconds = std::max(0, secondsLeft());
        // Stopping comes before the callbacks, so that a countdown which `finished` starts on the
        // same owner is not cancelled again.
        if (seconds == 0) stopCountdown(owner);
        show(seconds);
        if (seconds == 0 && finished) finished();
    });
}

void stopCountdown(Node* owner) {
    owner->unschedule(kCountdownKey);
}

void stopClock(UISpineAnimation* clock) {
    // Zero can be shown twice, at once and again on the tick that runs `finished`. The loop check
    // keeps the second call from restarting the closing animation.
    if (clock && clock->isLooping()) clock->setAnimation("Stop", false);
}

TimerLabel* makeCountdown(SecondsLeft secondsLeft, const TimerOptions& options, std::function<void()> finished) {
    TimerLabel* label = TimerLabel::create(options);
    runCountdown(
        label, std::move(secondsLeft), [label](int seconds) { label->updateTimerLabel(seconds); }, std::move(finished));
    return label;
}

TimerPanel* makeCountdownPanel(SecondsLeft secondsLeft, std::function<void()> finished) {
    TimerPanel* panel = TimerPanel::create();
    runCountdown(
        panel, std::move(secondsLeft), [panel](int seconds) { panel->updateTimerLabel(seconds); }, std::move(finished));
    return panel;
}

Node* makeClockCountdown(SecondsLeft secondsLeft, const TimerOptions& options, float clockOffset, float clockScale,
                         std::function<void()> finished) {
    Node* group = makeGroup();
    UISpineAnimation* clock = place(loopSpine(UISpineFileID::Clock), group, {-clockOffset, 0});
    if (clock) clock->setScale(clockScale);
    TimerLabel* label = place(TimerLabel::create(options), group);

    const auto show = [clock, label](int seconds) {
        label->updateTimerLabel(seconds);
        if (seconds == 0) stopClock(clock);
    };
    // The group owns the tick because the clock and label that `show` captures are its children.
    runCountdown(group, std::move(secondsLeft), show, std::move(finished));
    return group;
}

}  // namespace plumvale
