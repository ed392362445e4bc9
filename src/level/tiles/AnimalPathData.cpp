/*
 * Turns a list of cells into path points that each carry a direction, then fits the bounds around
 * them.
 */
#include "level/tiles/AnimalPathData.h"

#include "level/config/CfgText.h"

namespace plumvale {

AnimalPathData* AnimalPathData::createWithPoints(const TilePoints& points) {
    return buildWithPoints<AnimalPathData>(points);
}

bool AnimalPathData::initWithPoints(const TilePoints& points) {
    // Also protects `size() - 2` below, which is unsigned and would wrap.
    if (points.size() < 2) return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With three points, i = 2 gives from = 1, so the last cell reuses the step 1 to 2.
        const std::size_t from = std::min(i, points.size() - 2);
        PathTilePoint& point = tilePoints_.emplace_back(points[i].getRow(), points[i].getCol());
        point.setTileDirection(straightDirection(points[from], points[from + 1]));
    }
    fitBounds(points);
    return true;
}

}  // namespace plumvale
