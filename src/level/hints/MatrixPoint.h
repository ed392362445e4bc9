#pragma once

#include <array>

#include "level/grid/TilePoint.h"

namespace plumvale {

/// The twelve cells around a piece that can take part in its match, and which of them did. The base of every match
/// search. The table is written for a piece that moved up; turned by `getRotateAngle`, `UP` is the way it moved.
class MatrixPoint : public Object {
public:
    enum Neighbor { LEFT1, LEFT2, RIGHT1, RIGHT2, UP1, UP2, DOWN1, DOWN2, LEFTUP, RIGHTUP, LEFTDOWN, RIGHTDOWN };
    static constexpr int kNeighborCount = RIGHTDOWN + 1;

    static constexpr std::array<TilePoint, kNeighborCount> kMatrixPoints = {
        {{0, -1}, {0, -2}, {0, 1}, {0, 2}, {-1, 0}, {-2, 0}, {1, 0}, {2, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

    static constexpr RotateAngle getRotateAngle(MatchDirection move) {
        switch (move) {
            case MatchDirection::Left: return RotateAngle::ThreeQuarters;
            case MatchDirection::Right: return RotateAngle::Quarter;
            case MatchDirection::Down: return RotateAngle::Half;
            default: return RotateAngle::None;
        }
    }

    static TilePoint neighborCell(TilePoint centre, Neighbor neighbor, RotateAngle angle) {
        return centre + kMatrixPoints[neighbor].rotated(angle);
    }

protected:
    /// Whether all of the given neighbours matched.
    bool matched(auto... neighbors) const { return (matched_[neighbors] && ...); }

    std::array<bool, kNeighborCount> matched_{};
};

}  // namespace plumvale
