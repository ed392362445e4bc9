#pragma once

#include <deque>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class AlertBoard;
class Level;

/// What a player would lose by giving up a level, told one panel at a time and each panel once: the race and then the
/// win streak, or the challenge's progress, or the dream ladder's rewards.
class LossWarnings {
public:
    /// The panels cover the middle of the dialog.
    LossWarnings(AlertBoard* dialog, Level* level);

    /// Replaces the panel that is up with the next. False when there is nothing left to warn of.
    bool showNext();
    void remove();

private:
    enum class Stake { Race, WinStreak, Challenge, DreamLadder };

    /// Null when nothing of that kind is at stake.
    Node* createPanel(Stake stake) const;

    AlertBoard* dialog_;
    Level* level_;
    std::deque<Stake> untold_;
    Node* panel_ = nullptr;
};

}  // namespace plumvale
