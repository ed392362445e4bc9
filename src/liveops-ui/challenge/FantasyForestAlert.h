#pragma once

#include "liveops-ui/EventPosterAlert.h"

namespace plumvale {

/// The challenge's poster, in the four moments that show it.
class FantasyForestAlert {
public:
    enum class AlertType {
        /// Before the challenge unlocks; its button cannot be pressed.
        Locked = 0,
        /// The edition's announcement on a hub.
        Start = 1,
        /// A stage's chest has paid: on to the next stage.
        NextStage = 2,
        /// The last chest has paid: back to the hub.
        Finished = 3,
    };

    static EventPosterAlert* create(AlertType type);
};

}  // namespace plumvale
