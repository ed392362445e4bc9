#include "game/guide/MaskOutline.h"

#include <set>

namespace plumvale {
namespace {

/// A tile's corner, and the two tiles that decide where the outline goes from there; all as offsets.
struct Corner {
    TilePoint vertex;
    TilePoint diagonal;
    TilePoint after;
};

constexpr int kCornerCount = 4;
constexpr Corner kCorners[kCornerCount] = {
    {{0, 0}, {-1, -1}, {-1, 0}},
    {{0, 1}, {-1, 1}, {0, 1}},
    {{1, 1}, {1, 1}, {1, 0}},
    {{1, 0}, {1, -1}, {0, -1}},
};

}  // namespace

TilePoints calculateMaskLineArea(const TilePoints& tiles) {
    if (tiles.empty()) return {};
    const std::set<TilePoint> area(tiles.begin(), tiles.end());
    // Nothing lies above or left of the first tile, so its top left corner is always on the outline.
    TilePoint tile = *area.begin();
    int corner = 0;
    TilePoints outline{tile};
    do {
        const Corner& here = kCorners[corner];
        if (!area.contains(tile + here.after)) {
            corner = (corner + 1) % kCornerCount;
        } else if (area.contains(tile + here.diagonal)) {
            tile = tile + here.diagonal;
            corner = (corner + kCornerCount - 1) % kCornerCount;
        } else {
            tile = tile + here.after;
        }
        outline.push_back(tile + kCorners[corner].vertex);
    } while (outline.back() != outline.front());
    return outline;
}

}  // namespace plumvale
