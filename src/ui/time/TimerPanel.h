#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class Scale9SpriteExt;
class TimerLabel;
class UISpineAnimation;

class TimerPanelDelegate {
public:
    virtual int getRemainSeconds() = 0;

protected:
    ~TimerPanelDelegate() = default;
};

/// A small plate with a ticking clock and the time left. The clock stops at zero.
class TimerPanel : public Node {
public:
    /// The delegate, usually the dialog that the panel is on, is asked every second. Without one the owner feeds it.
    static TimerPanel* create(TimerPanelDelegate* delegate = nullptr) { return build<TimerPanel>(delegate); }
    bool init(TimerPanelDelegate* delegate);

    void updateTimerLabel(int seconds);

private:
    void keepCountdownOnFace();
    void widenForEndedWord();
    /// About its middle, the face that the countdown keeps to with it.
    void setPlateWidth(float width);

    Scale9SpriteExt* plate_ = nullptr;
    UISpineAnimation* clockAnimation_ = nullptr;
    float clockHomeX_ = 0;
    TimerLabel* timerLabel_ = nullptr;
    float countdownHomeX_ = 0;
};

}  // namespace plumvale
