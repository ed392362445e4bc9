/*
 * Builds the outline of a hinted match from a closed list of corners. The corners first stretch
 * the node's area, then each neighbouring pair gets one animated edge.
 */
#include "board/views/MatchAreaNode.h"

#include "ui/effects/GameAnimationManager.h"
#include "ui/layout/Place.h"

namespace plumvale {

MatchAreaNode* MatchAreaNode::createWithTilePoints(const TilePoints& corners) {
    auto* node = make<MatchAreaNode>();
    return node->initWithTilePoints(corners) ? node : nullptr;
}

bool MatchAreaNode::initWithTilePoints(const TilePoints& corners) {
    for (TilePoint corner : corners) {
        min_ = {std::min(getMinRow(), corner.getRow()), std::min(getMinCol(), corner.getCol())};
        max_ = {std::max(getMaxRow(), corner.getRow()), std::max(getMaxCol(), corner.getCol())};
    }
    fitTiles();
    // The remainder closes the outline: with four corners, the edge from corner 3 goes to (3 + 1)
    // % 4 = 0. An empty list adds no edge.
    for (std::size_t i = 0; i < corners.size(); ++i) addEdge(corners[i], corners[(i + 1) % corners.size()]);
    return true;
}

void MatchAreaNode::addEdge(TilePoint from, TilePoint to) {
    Armature* edge = GameAnimationManager::getInstance()->createArmatureWithType(GameAnimationType::MatchHint, false);
    if (!edge) return;
    // Positions are those of cell centres, while a corner lies half a tile up and to the left of
    // its cell's centre.
    const Vec2 toCorner = screenStep(TileDirection::UpLeft) * tileSize() / 2;
    // One armature sits at the middle of the edge, whatever its length. From (2, 1) to (2, 3) that
    // is corner (2, 2).
    place(edge, this, lerp(positionOf(from), positionOf(to), 0.5f) + toCorner);
    // An edge has to run along a row or a column; whatever doesn't stay in one row is played as a
    // column.
    edge->play(from.getRow() == to.getRow() ? "MatchHint_Row" : "MatchHint_Col", true);
}

}  // namespace plumvale
