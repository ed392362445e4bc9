/*
 * Plays the break of each wall in a group and takes the walls with no value left out of the game.
 * Such a wall leaves the level and the registry at once, but its node stays on screen until
 * didBreakWallAction runs at the end of the break. The remaining walls are then redrawn.
 */
#include "board/rules/tiles/Walls.h"

#include "board/rules/Rules.h"
#include "board/views/tiles/WallNode.h"
#include "engine/animation/Armature.h"

namespace plumvale {

namespace {

/// Walls are kept on the top and the left edges.
void createRopeAniamtion(Board& board, TilePoint cell, TileDirection edge) {
    // From the cell's centre, half a tile towards the edge, which is the middle of that edge.
    const Vec2 position = layerPosition(board, cell) + screenStep(edge) * (tileSize() / 2);
    Node* snap =
        playArmatureAnimation(board, position, GameAnimationType::Rope, "RopeEffect_1_1", EffectZOrder::Effect);
    // The effect is used unturned for a top edge, so a left edge needs a quarter turn.
    if (snap && edge == TileDirection::Left) snap->setRotation(-90);
}

void didBreakWallAction(Board& board, WallNode* wall) {
    // Puts status, delay and the clear-all flag back to their defaults before the wall can take
    // another hit.
    wall->endHit();
    if (wall->getTileWall()->getWallValue() > 0) return;
    wall->removeFromParent();
    // The ends of its neighbours were drawn to meet it.
    for (const BoardMap<WallNode>* walls : {&board.wallNodes.left, &board.wallNodes.top}) {
        // The broken wall is no longer in these maps, so only those still standing are redrawn.
        for (const auto& [key, other] : *walls) other->updateWallNode();
    }
}

}  // namespace

void clearWallMatchingNodes(Board& board, MatchingGroup& group) {
    for (WallNode* wall : group.getMatchingWallNodes()) {
        const TileWall& data = *wall->getTileWall();
        const TilePoint cell{data.getRow(), data.getCol()};
        wall->setStatus(MatchStatus::Actioning);
        later(board, wall->runBreakAction(), didBreakWallAction, wall);
        nowOrLater(board, wall->getActioningDeleyTime(), createRopeAniamtion, cell, data.getWallDirection());

        // A wall with value left keeps its place in the level and the registry. One at 0 gives it
        // up now, before its animation ends.
        if (data.getWallValue() > 0) continue;
        board.getLevel()->removeTileWall(&data);
        board.wallNodes.erase(data.getWallDirection(), cell.getRow(), cell.getCol());
    }
}

}  // namespace plumvale
