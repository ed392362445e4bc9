#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace plumvale {

class TownBuildingData;

/// Where a building stands on the map at a level, and how it looks there, from the town's art configuration. A level
/// without configuration stands at the origin, behind everything, with no outline, no clouds and no animation.
/// Points are in the map's container, which starts `mapMargin()` below and left of the art.
namespace TownBuildingRes {

/// The sheet of the decorations and clouds that lie on the ground.
inline constexpr const char* kPropsSheet = "TownLayer/Map/TownProps";
/// The sheets of the ground's tiles.
std::vector<std::string> getGroundSheets();

/// By which the art reaches past the map's scrolling area on every side, in points.
Vec2 mapMargin();

/// The frame of a building at a level, which the sheet of that level holds.
std::string getBuildingResFile(int id, int level);
std::string getBuildingSheet(int level);
Vec2 getBuildingPosition(const TownBuildingData* building);
Vec2 getBuildingPosition(int id, int level);
int getBuildingZOrder(int id, int level);
Vec2 getBuildingBuildPosition(const TownBuildingData* building);
Vec2 getBuildingBuildPosition(int id, int level);
/// From the building's position.
std::vector<Vec2> getBuildingLockedPoints(int id, int level);
/// From the lower left corner of its picture.
std::vector<Vec2> getBuildingPolygonPoints(int id, int level);
int getBuildAnimationType(int id, int level);
Vec2 getBuildAnimationPosition(int id, int level);

}  // namespace TownBuildingRes

}  // namespace plumvale
