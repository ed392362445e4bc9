#include "board/rules/Rules.h"
#include "board/rules/flow/Dispatch.h"
#include "board/rules/flow/Score.h"
#include "board/rules/shared/HandOver.h"
#include "board/rules/shared/Hits.h"
#include "board/rules/specials/Explosions.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/tiles/CoverNode.h"
#include "level/tiles/TileWall.h"

// What a cleared piece does to its surroundings, before its group is dealt out.

namespace plumvale {

namespace {

/// Only a piece that was matched or aimed at reaches ropes; one that a blast swept away does not.
bool cutsRopes(const ElementNode* piece) {
    const MatchingType type = piece->getElementData()->getMatchingType();
    return type == MatchingType::Line || type == MatchingType::Target;
}

bool isRopedOff(const Board& board, TilePoint cell, TileDirection side) {
    const TileWall* wall = board.getLevel()->getTileWall(side, cell.getRow(), cell.getCol());
    return wall && wall->isEliminable();
}

/// False when the element there refuses the piece's colour, which spares the rest of its cell too.
bool hitNeighborElement(Board& board, const ElementNode* piece, TilePoint cell, MatchingGroup& group) {
    ElementNode* node = board.getElementNode(cell);
    // One that is claimed already is still told: a platter gives a peach for each cell that is hit.
    if (!node || (!node->isStatusMatchable(true) && node->getMatchStatus() != MatchStatus::Matched)) return true;
    if (!node->getElementData()->isNearByClearable(piece->getElementData()->getMatchingType())) return true;

    if (!handOverNeighborHit(board, node, cell, piece)) return false;
    group.addMatchingNode(node, MatchingType::None, piece->getActioningDeleyTime());
    return true;
}

void hitNeighborOverlays(Board& board, const ElementNode* piece, TileDirection side, MatchingGroup& group) {
    const TilePoint cell = piece->getTilePoint().neighbor(side);
    const MatchingType type = piece->getElementData()->getMatchingType();
    const float delay = piece->getActioningDeleyTime();

    if (cutsRopes(piece)) explodeTarpRopeNode(board, side, cell, delay, group);
    const LouversNode* louvers = board.getLouversNode(cell);
    if (louvers && louvers->getLouversData()->isNearByClearable(type)) explodeLouversNode(board, cell, delay, group);
    const CoverNode* cloud = board.getTopCoverNode(cell);
    if (cloud && cloud->isNearByClearable(type)) explodeTopCoverNode(board, cell, delay, group);
}

void checkCoverNode(Board& board, const ElementNode* piece, MatchingGroup& group) {
    explodeCoverNode(board, piece->getTilePoint(), piece->getActioningDeleyTime(), group);
}

void checkNearByElementNode(Board& board, const ElementNode* piece, MatchingGroup& group) {
    using enum TileDirection;
    for (TileDirection side : {Left, Up, Right, Down}) {
        const TilePoint cell = piece->getTilePoint().neighbor(side);
        if (!isInWindow(board, cell) || isRopedOff(board, piece->getTilePoint(), side)) continue;
        if (hitNeighborElement(board, piece, cell, group)) hitNeighborOverlays(board, piece, side, group);
    }
}

void checkNearByWallNode(Board& board, const ElementNode* piece, MatchingGroup& group) {
    using enum TileDirection;
    if (!cutsRopes(piece)) return;
    for (TileDirection side : {Left, Right, Up, Down}) {
        explodeWallNode(board, side, piece->getTilePoint(), piece->getActioningDeleyTime(), group);
    }
}

void checkExplodeMatchingGroup(Board& board, MatchingGroup& group, bool explodeSpecials) {
    if (explodeSpecials) {
        // A copy: the specials that these reach go off later, each in a group of its own.
        const ElementNodes specials = group.getEffectMatchingNodes();
        for (ElementNode* special : specials) checkExplodeEffectElementNode(board, special, group);
        group.didExplodeEffectElementNodes(specials);
    }

    for (ElementNode* node : group.getAllMatchingNodes()) {
        ElementData& data = *node->getElementData();
        // A special is in two groups, the one that reaches it and its own, but hits its surroundings once.
        if (data.isDidExploded()) continue;
        if (data.canClearCover()) checkCoverNode(board, node, group);
        if (data.canClearBarrier()) {
            checkNearByElementNode(board, node, group);
            checkNearByWallNode(board, node, group);
        }
        data.markDidExploded();
    }
}

}  // namespace

void resolveGroup(Board& board, MatchingGroup& group, bool explodeSpecials) {
    checkExplodeMatchingGroup(board, group, explodeSpecials);
    clearMatchingGroup(board, group);
    createMatchingScoreLabel(board, group.getMatchingScore());
    board.checkDidRepairElementNodes();
}

}  // namespace plumvale
