#pragma once

#include "level/LevelTypes.h"

namespace plumvale {

/// The coins of a won level's bonus time.
struct BonusUtils {
    static constexpr int getLevelBonus() { return 15; }

    /// For one special that goes off.
    static constexpr int getEffectBonus(EffectType effect) {
        if (effect == EffectType::Rainbow || effect == EffectType::Coloring) return 2;
        return effect >= EffectType::Row && effect <= EffectType::Butterfly ? 1 : 0;
    }
};

}  // namespace plumvale
