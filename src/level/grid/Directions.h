#pragma once

#include <array>

#include "level/LevelTypes.h"

namespace plumvale {

/// A step to a neighbouring cell, or an edge of a cell. The values are bits, so several make a set.
enum class TileDirection {
    None = 0,
    Up = 1,
    Left = 2,
    Down = 4,
    Right = 8,
    UpLeft = 16,
    UpRight = 32,
    DownLeft = 64,
    DownRight = 128,
};

constexpr TileDirection operator|(TileDirection a, TileDirection b) {
    return TileDirection{toInt(a) | toInt(b)};
}
constexpr TileDirection operator&(TileDirection a, TileDirection b) {
    return TileDirection{toInt(a) & toInt(b)};
}
constexpr TileDirection& operator|=(TileDirection& a, TileDirection b) {
    return a = a | b;
}

inline constexpr std::array kTileEdges = {TileDirection::Up, TileDirection::Left, TileDirection::Down,
                                          TileDirection::Right};

/// The way pieces fall on a tile. It is also a frame of reference: a direction "relative to gravity" is read as if the
/// board were turned so that the pieces fall down.
enum class GravityType { None = -1, Down, Left, Up, Right };

/// The way an element faces.
enum class DirectionType { None = 0, Up, Left, Down, Right, UpLeft, UpRight, DownLeft, DownRight };

constexpr bool isHorizontal(DirectionType way) {
    return way == DirectionType::Left || way == DirectionType::Right;
}
constexpr bool isVertical(DirectionType way) {
    return way == DirectionType::Up || way == DirectionType::Down;
}

/// The way a swapped piece moves.
enum class MatchDirection { None = 0, Left, Up, Right, Down };

/// Clockwise turns on the screen.
enum class RotateAngle { None = 0, Quarter, Half, ThreeQuarters };

/// Steps and turns on the board. A value that is not one single direction, or no gravity, moves nothing.
class TileUtils {
public:
    static void transformDirectionIndex(TileDirection direction, int& row, int& col);
    /// The board direction that `relative` means under a gravity.
    static TileDirection transformTileDirection(GravityType gravity, TileDirection relative);
    /// The gravity whose pieces fall towards `relative`; none for a diagonal.
    static GravityType transformGravityType(GravityType gravity, TileDirection relative);
    /// Whether every bit of `direction` is in `mask`.
    static bool checkRepairDirection(TileDirection direction, TileDirection mask) {
        return (direction & mask) == direction;
    }

    static TileDirection opposite(TileDirection direction);
    static TileDirection toTileDirection(DirectionType facing);
    static TileDirection toTileDirection(MatchDirection move);
};

}  // namespace plumvale
