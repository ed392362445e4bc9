#pragma once

#include "liveops/ui/EventPosterAlert.h"

namespace plumvale {

/// The season pass's two notices, on one poster: that it opens at level 40, with a button that cannot be pressed,
/// and that a season has begun, whose Continue leads to its screen.
class TreasureSeasonNotices {
public:
    static EventPosterAlert* createLockedAlert();
    /// Null for a season whose levels are missing.
    static EventPosterAlert* createOpenAlert();
};

}  // namespace plumvale
