#pragma once

#include "board/views/elements/ElementNode.h"
#include "level/elements/PathElements.h"

namespace plumvale {

/// An element that lies along a path. It is as large as the box around the path, whose corner need not be its own cell.
class PathElementNode : public ElementNode {
public:
    Vec2 getTileNodePosition() const override {
        return TilePositionUtil::getAreaPosition({path().getMinRow(), path().getMinCol()}, getRowCount(),
                                                 getColCount());
    }

protected:
    const PathElementData& path() const { return *static_cast<const PathElementData*>(getElementData()); }
    /// The centre of a cell in this node's own space.
    Vec2 centerOf(TilePoint cell) const {
        return TilePositionUtil::getTilePosition(cell) - getTileNodePosition() + center();
    }
    /// The way from one cell of the path to another, by their places on it; none when the second is off its ends.
    TileDirection wayAlong(int from, int to) const {
        const TilePoints& cells = path().getAllTilePoints();
        return to >= 0 && to < std::ssize(cells) ? straightDirection(cells[from], cells[to]) : TileDirection::None;
    }
};

}  // namespace plumvale
