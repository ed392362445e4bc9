#pragma once

#include "liveops-ui/EventModeMenuItem.h"

namespace plumvale {

/// The way from the level map to the challenge levels, counting down the edition's days; before the challenge
/// unlocks, a preview without a countdown.
class ChallengeMenuItem : public EventModeMenuItem {
public:
    static ChallengeMenuItem* create() { return createItem<ChallengeMenuItem>(); }
    ChallengeMenuItem();
};

}  // namespace plumvale
