/*
 * Sizes a node to the rectangle of cells it covers and converts cell positions between the board's
 * space and the node's own.
 */
#include "board/views/TileNode.h"

namespace plumvale {

Vec2 TileNode::getTileNodePosition() const {
    return TilePositionUtil::getAreaPosition(getTilePoint(), getRowCount(), getColCount());
}

void TileNode::fitTiles() {
    setContentSize(tileArea(getRowCount(), getColCount()));
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacity(true);
}

void TileNode::initMarker(int row, int col, GravityType gravity) {
    cell_ = {row, col};
    fitTiles();
    setRotation(gravityRotation(gravity));
}

// The base getTileNodePosition is named outright, so an override can't shift the origin. In a 2x2
// node the top-left cell lies half a tile left of and above the centre.
Vec2 TileNode::positionOf(TilePoint cell) const {
    return TilePositionUtil::getTilePosition(cell) - TileNode::getTileNodePosition() + center();
}

}  // namespace plumvale
