#pragma once

#include "liveops-ui/EventPosterAlert.h"

namespace plumvale {

/// The ladder's poster before it unlocks: at which level it does. Its button cannot be pressed.
class DreamlandLockedAlert {
public:
    static EventPosterAlert* create();
};

/// The ladder's poster when an edition opens; its button leads to the ladder.
class DreamlandOpenAlert {
public:
    static EventPosterAlert* create();
};

}  // namespace plumvale
