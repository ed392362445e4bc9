#pragma once

#include "liveops-ui/EventModeMenuItem.h"

namespace plumvale {

/// The way from the level map to the dream ladder, counting down the edition's days; before the ladder unlocks, a
/// preview without a countdown.
class DreamlandMenuItem : public EventModeMenuItem {
public:
    static DreamlandMenuItem* create() { return createItem<DreamlandMenuItem>(); }
    DreamlandMenuItem();
};

}  // namespace plumvale
