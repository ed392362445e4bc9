#pragma once

#include <functional>

#include "ui/time/TimerLabel.h"
#include "ui/time/TimerPanel.h"

namespace plumvale {

/// Asked anew on every tick, so that a countdown stays right after time in the background.
using SecondsLeft = std::function<int()>;

/// Shows the seconds now and then once a second, down to zero. `finished` runs once, and always on a tick, never
/// within this call. A node has one countdown, which ends with it; starting another replaces it.
void runCountdown(Node* owner, SecondsLeft secondsLeft, std::function<void(int)> show,
                  std::function<void()> finished = {});
void stopCountdown(Node* owner);
/// Brings a ticking `UISpineFileID::Clock` to rest. Null is ignored.
void stopClock(UISpineAnimation* clock);

/// A `TimerLabel` that counts down by itself.
TimerLabel* makeCountdown(SecondsLeft secondsLeft, const TimerOptions& options = {},
                          std::function<void()> finished = {});
/// The same on its plate, with the clock.
TimerPanel* makeCountdownPanel(SecondsLeft secondsLeft, std::function<void()> finished = {});
/// The label with only the clock, which is centred `clockOffset` units to the left of the label's centre. The node has
/// no size: place it where the label's centre belongs.
Node* makeClockCountdown(SecondsLeft secondsLeft, const TimerOptions& options, float clockOffset, float clockScale = 1,
                         std::function<void()> finished = {});

}  // namespace plumvale
