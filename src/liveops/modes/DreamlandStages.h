#pragma once

#include "liveops/modes/DreamlandData.h"

namespace plumvale {

/// One step of the ladder on its map, in units from the map's bottom left. A flipped step's plate faces the other way,
/// and its number and gift sit on its other side.
struct DreamlandStep {
    float x;
    float y;
    bool flipped;
};

inline constexpr DreamlandStep kDreamlandSteps[kDreamlandLevelCount] = {
    {940, 886, false},  {655, 1060, false}, {425, 1340, true}, {753, 1624, true},   {1210, 1945, false},
    {883, 2200, false}, {355, 2370, true},  {736, 2515, true}, {1200, 2645, false},
};

/// The jackpot stands over the ladder, in the middle of the map.
constexpr float kDreamlandJackpotY = 3216;
constexpr int kDreamlandJackpotCoins = 5000;

/// Every three steps the chests grow richer, and a retry dearer.
struct DreamlandTier {
    /// Of the chest skeleton.
    const char* chestSkin;
    int retryCoins;
};

inline constexpr DreamlandTier kDreamlandTiers[] = {{"green", 500}, {"blue", 1000}, {"red", 2000}};
constexpr int kDreamlandStepsPerTier = 3;

/// From 1; the top tier for any step above it.
constexpr int dreamlandTierOf(int step) {
    const int tier = 1 + (step - 1) / kDreamlandStepsPerTier;
    return tier < 1 ? 1 : (tier > 3 ? 3 : tier);
}

constexpr const DreamlandTier& dreamlandTier(int step) {
    return kDreamlandTiers[dreamlandTierOf(step) - 1];
}

}  // namespace plumvale
