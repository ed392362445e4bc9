#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

namespace plumvale {

/// Where a stage's levels and chest stand on its map, in units from the map's bottom left; the chest's x is from the
/// middle. Farther levels are drawn smaller.
struct StageLayout {
    int levelCount;
    Vec2 levels[5];
    float scaleStep;
    Vec2 treasure;

    constexpr float baseScale(int index) const { return 0.9f - scaleStep * static_cast<float>(index); }
};

inline constexpr StageLayout kStageLayouts[] = {
    {3, {{880, 1000}, {1020, 1525}, {740, 1720}}, 0.1f, {0, 1853}},
    {5, {{875, 960}, {620, 1200}, {980, 1370}, {625, 1535}, {820, 1750}}, 0.05f, {0, 1855}},
    {5, {{1000, 800}, {700, 1085}, {1030, 1275}, {720, 1500}, {940, 1710}}, 0.05f, {35, 1802}},
};

/// The map of a stage, which its levels are played over too.
inline std::string challengeBackgroundFile(int stage) {
    return formatText("ChallengeLevels/ChallengeLevelsLayerBg_%d.webp", stage);
}

}  // namespace plumvale
