#pragma once

#include <cstdint>
#include <vector>

namespace pack {

/// A point on a map, in units from its lower left corner.
struct MapPoint {
    double x = 0;
    double y = 0;
};

/// The road that winds up a map section from one portal to the other, with a stone for each level on the way.
struct MapPath {
    /// Close enough together to be drawn as straight steps.
    std::vector<MapPoint> line;
    std::vector<MapPoint> levels;
    MapPoint previousPortal;
    MapPoint nextPortal;
    /// Of the whole map: the road's top end plus the room above it.
    double height = 0;

    /// How far the point lies from the road.
    double distanceTo(MapPoint point) const;
};

/// What a road is laid out for. The same seed gives the same road.
struct Road {
    int stones = 1;
    double width = 0;
    /// Between one stone and the next.
    double spacing = 270;
    double roomAbove = 760;
    std::uint32_t seed = 1;
};

/// The road of a level map section, as its stones need and the map's width allows.
MapPath windPath(const Road& road);

}  // namespace pack
