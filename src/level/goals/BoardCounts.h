#pragma once

#include "level/LevelTypes.h"

// What the things that stand on a board are worth to the goals that count them. The editor derives a level's goals by
// these, and the packer asks for as much on the levels that it derives, so that both ask for what a board holds.

namespace plumvale {

/// The peaches that a platter serves.
inline constexpr int kPeachesOnAPlatter = 8;
/// The candies that a pinata drops.
inline constexpr int kCandyInAPinata = 3;
/// The doughnuts that a platter serves.
inline constexpr int kDoughnutsOnAPlatter = 4;
/// The cells of water that a bucket spills.
inline constexpr int kWaterInABucket = 9;
/// The cells of lawn that a plant sculpture grows.
inline constexpr int kGrassOfASculpture = 16;

/// Where carpet never goes: cells under these count for no goal of carpet.
inline constexpr ElementType kUncarpetedKinds[] = {ElementType::ItemSpawner, ElementType::BubbleSpawner,
                                                   ElementType::Animal,      ElementType::Chest,
                                                   ElementType::Vacuum,      ElementType::MagicOrb};

}  // namespace plumvale
