#pragma once

#include "board/views/TilePositionUtil.h"

namespace plumvale {

/// How the line that ties a bowknot or a spool to one neighbour is turned and where it sits: half way to that
/// neighbour, dropped by so much.
struct LinkLinePose {
    TileDirection direction;
    float rotation;
    Vec2 scale = {1, 1};
    float drop = 0;
};

namespace link_lines {

using enum TileDirection;
inline constexpr Vec2 kShort{1, 0.65f};
inline constexpr Vec2 kMirrored{-1, 1};

/// A ribbon reaches a diagonal neighbour, and is shortened for the others.
inline constexpr char kRibbonFrame[] = "Item/tie_line.png";
inline constexpr LinkLinePose kRibbonPoses[] = {{Right, 90, kShort}, {Left, 90, kShort}, {Up, 0, kShort},
                                                {Down, 0, kShort},   {UpRight, 45},      {DownRight, -45},
                                                {UpLeft, -45},       {DownLeft, 45}};

/// A spool's thread hangs a little on either side.
inline constexpr char kThreadFrame[] = "Item/SpoolRope.png";
inline constexpr LinkLinePose kThreadPoses[] = {
    {Right, 70, kMirrored, 5}, {Left, -70, {1, 1}, 5},     {Up, -35, kMirrored}, {Down, -135},
    {UpRight, 0, kMirrored},   {DownRight, 90, kMirrored}, {UpLeft, 0},          {DownLeft, -90}};

}  // namespace link_lines

/// Half way from a cell's centre to that neighbour's: the middle of an edge, or a corner, less the pose's drop.
inline Vec2 linkLinePosition(TilePoint cell, const LinkLinePose& pose) {
    return TilePositionUtil::getTilePosition(cell) + screenStep(pose.direction) * (tileSize() / 2) - Vec2(0, pose.drop);
}

}  // namespace plumvale
