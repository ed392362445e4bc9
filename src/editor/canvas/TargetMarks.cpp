/*
 * Draws the marks and remembers them by cell key. Each mark lives both in the board's container
 * and in the map, so removing one has to take it out of both.
 */
#include "editor/canvas/TargetMarks.h"

#include "board/TileBoardLayer.h"
#include "board/views/TilePositionUtil.h"
#include "engine/graphics/ColorLayer.h"

namespace plumvale {

void TargetMarks::add(TilePoint cell) {
    const int key = cell.getTilePointKey();
    // A second translucent square on the same cell would make it look darker.
    if (marks_.contains(key)) return;
    ColorLayer* mark = ColorLayer::create(Color{255, 0, 0, alpha_}, {tileSize(), tileSize()});
    // A colour layer stands on its lower left corner.
    mark->setPosition(TilePositionUtil::getTilePosition(cell) - Vec2(tileSize(), tileSize()) / 2);
    board_->addNodeToContainer(mark, TileBoardZOrder::Element);
    marks_.put(key, mark);
}

void TargetMarks::remove(TilePoint cell) {
    const int key = cell.getTilePointKey();
    if (Node* mark = marks_.find(key)) mark->removeFromParent();
    marks_.erase(key);
}

void TargetMarks::clear() {
    for (Node* mark : marks_.records()) mark->removeFromParent();
    marks_.clear();
}

}  // namespace plumvale
