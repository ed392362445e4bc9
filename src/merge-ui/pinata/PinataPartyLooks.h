#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "ui/layout/Place.h"

namespace plumvale {

class LabelExt;
class TimerLabel;
class UISpineAnimation;

/// The party's title, bent, on the band across the top of its dialog's panel, whose face the package lists.
LabelExt* placePinataPartyTitle(Node* dialog);

/// Where the party's clock stands in its dialogs, under that band, in units.
inline constexpr Spot kPartyClockSpot{kMid + 40, 1925};

/// The party's clock: the time left beside a ticking clock, which stops at the end. It ticks each second until then.
class PinataPartyClock : public Node {
public:
    /// `counting` shows the time left; without it the clock shows the party as over.
    static PinataPartyClock* create(bool counting) { return build<PinataPartyClock>(counting); }
    bool init(bool counting);

    TimerLabel* getTimerLabel() const { return timerLabel_; }
    bool isStopped() const { return stopped_; }

private:
    void updateTimeLabel();

    bool counting_ = true;
    bool stopped_ = false;
    UISpineAnimation* clock_ = nullptr;
    TimerLabel* timerLabel_ = nullptr;
};

}  // namespace plumvale
