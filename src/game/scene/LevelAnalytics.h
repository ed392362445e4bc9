#pragma once

#include "level/LevelTypes.h"

namespace plumvale {

class BoosterUseInfo;
class Level;
class TAEventLevel;

/// The analytics record of an attempt, with all that is known before it starts. The boosters may be null.
TAEventLevel* createLevelEvent(Level& level, const BoosterUseInfo* boosters);

/// Counts a use of an in-level booster; `isGuide` for the free one of its unlock level.
void recordBoosterUse(TAEventLevel& event, BoosterType type, bool isGuide);

}  // namespace plumvale
