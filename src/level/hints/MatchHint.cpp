#include "level/hints/MatchHint.h"

#include "engine/system/Random.h"

namespace plumvale {
namespace {

/// A corner of a cell and the three cells that share it, clockwise.
struct Corner {
    TilePoint gridOffset;
    TileDirection first;
    TileDirection middle;
    TileDirection last;
};

/// Clockwise from the top left.
constexpr Corner kCorners[] = {
    {{0, 0}, TileDirection::Left, TileDirection::UpLeft, TileDirection::Up},
    {{0, 1}, TileDirection::Up, TileDirection::UpRight, TileDirection::Right},
    {{1, 1}, TileDirection::Right, TileDirection::DownRight, TileDirection::Down},
    {{1, 0}, TileDirection::Down, TileDirection::DownLeft, TileDirection::Left},
};
constexpr int kCornerCount = std::size(kCorners);

TilePoints traceOutline(const TilePoints& area, TilePoint cell) {
    const auto inArea = [&](TileDirection direction) { return containsPoint(area, cell.neighbor(direction)); };
    TilePoints outline;
    int index = 0;
    // No corner of a cell is visited twice, which also ends the walk from a cell that has no outer corner.
    for (std::size_t step = 0; step <= area.size() * kCornerCount; ++step) {
        const Corner& corner = kCorners[index];
        const bool inside = inArea(corner.first) && inArea(corner.middle) && inArea(corner.last);
        if (!inside) {
            const TilePoint point = cell + corner.gridOffset;
            if (!outline.empty() && point == outline.front()) break;
            outline.push_back(point);
        }

        if (inside || !inArea(corner.last)) {
            index = (index + 1) % kCornerCount;
        } else if (inArea(corner.middle)) {
            cell = cell.neighbor(corner.middle);
            index = (index + kCornerCount - 1) % kCornerCount;
        } else {
            cell = cell.neighbor(corner.last);
        }
    }
    return outline;
}

}  // namespace

void MatchHint::addToMatchElements(const ElementList& elements) {
    toMatchElements_.insert(toMatchElements_.end(), elements.begin(), elements.end());
}

TilePoints MatchHint::calculateMatchingArea() const {
    TilePoints area;
    for (const ElementData* element : toMatchElements_) addUniquePoint(area, element->getTilePoint());
    // A match closes on the cell that the piece moves into.
    const ElementData* last = hintType_ == HintType::Match ? exchangeElement_ : matchElement_;
    if (last) addUniquePoint(area, last->getTilePoint());
    return area.empty() ? area : traceOutline(area, area[Random::shared().index(area.size())]);
}

}  // namespace plumvale
