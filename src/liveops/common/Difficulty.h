#pragma once

#include "level/LevelTypes.h"

namespace plumvale {

/// How many times over a won level pays its medals and its piggy-bank coins.
constexpr int rewardFactor(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::SuperHard: return 3;
        case LevelDifficulty::Hard: return 2;
        default: return 1;
    }
}

}  // namespace plumvale
