#pragma once

#include <string>

#include "level/LevelTypes.h"
#include "ui/effects/EffectIds.h"

namespace plumvale {

/// How a level of one difficulty shows on the map and on the play button. Pictures are frames of the
/// "Common/CommonLevel" sheet under `folder`; heights are units from the button's bottom edge.
struct LevelLook {
    LevelDifficulty difficulty;
    const char* folder;
    /// Harder levels are drawn over easier neighbours.
    int zOrder;
    float openNumberHeight;
    float closedNumberHeight;
    /// The aura that marks a hard level, with its clip for a level that is open and for one that is not.
    GameAnimationType aura;
    const char* openAura;
    const char* closedAura;
    /// Only normal levels carry the marker of the current level: the aura marks the others anyway.
    bool showsCurrentLevel;

    std::string picture(const char* name) const { return folder + std::string(name); }
};

/// Difficulties other than hard and super hard look normal.
const LevelLook& levelLookOf(LevelDifficulty difficulty);

}  // namespace plumvale
