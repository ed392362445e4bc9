#pragma once

#include "liveops-ui/EventPosterAlert.h"

namespace plumvale {

// The season pass's two notices, on one poster.

/// That the season pass opens at level 40, with a button that cannot be pressed.
class TreasureSeasonLockedAlert {
public:
    static EventPosterAlert* create();
};

/// That a season has begun; its Continue leads to the season's screen (`isDidClickOpenMenuItem`).
class TreasureSeasonOpenAlert {
public:
    /// Null for a season whose levels are missing.
    static EventPosterAlert* create();
};

}  // namespace plumvale
