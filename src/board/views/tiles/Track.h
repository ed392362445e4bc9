#pragma once

#include <vector>

#include "level/grid/TilePoint.h"

// What conveyor belts and the animal's path share: a route that is laid from straight, curved and end pieces.

namespace plumvale {

/// One cell of a route, with the ways in which one travels into it and out of it. An open route's first cell has no way
/// in, and its last none out.
struct TrackCell {
    /// The numbers end the names of the frames. At rest the straight piece runs from left to right, the curve joins the
    /// left and the bottom side, and the end is open to the right.
    enum class Shape { Straight = 1, Curve, End };

    TilePoint cell;
    TileDirection in = TileDirection::None;
    TileDirection out = TileDirection::None;

    Shape shape() const;
    /// The clockwise degrees for its piece.
    float rotation() const;
};

/// Every cell between the corners, in the order of travel. A loop, whose last corner is its first, has no ends.
std::vector<TrackCell> layTrack(const TilePoints& corners, bool loop);

/// The clockwise degrees that turn a picture which points right.
float headingOf(TileDirection direction);

}  // namespace plumvale
