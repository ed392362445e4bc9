#pragma once

#include "engine/base/Geometry.h"

// How the stars just won on a level appear and rise before they fly to the star chest, on every hub.

namespace plumvale::new_stars {

inline constexpr const char* kStarFrame = "MainMenuLayer/star.png";
inline constexpr int kStarZ = 100000, kSparkZ = 9000;
/// In units.
inline constexpr float kRise = 250;
inline constexpr float kSparkScale = 0.75f;
/// Between one star and the next, in seconds.
inline constexpr float kStagger = 0.2f;

/// Where star `index` of `count` appears, in units from the point where one alone would, and how it is turned.
struct Gathering {
    Vec2 offset;
    float turn = 0;
};

Gathering gatheringOf(int count, int index);
/// How long star `index` takes to grow and rise.
float growSeconds(int index);

}  // namespace plumvale::new_stars
