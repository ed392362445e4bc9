/*
 * Turns a blast on a cell into entries of a matching group, which is where the elements, covers,
 * walls and overlays it reaches are gathered. `explodeTile` deals with the element first and then
 * with the overlays. The status checks keep things that are already matched from being added
 * again. Nothing is removed from the board here; delays are recorded for the code that clears the
 * group.
 */
#include "board/rules/shared/Hits.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/HandOver.h"
#include "board/rules/tiles/Carpet.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/overlays/TarpRopeNode.h"
#include "board/views/tiles/CoverNode.h"
#include "board/views/tiles/WallNode.h"
#include "level/goals/ScoreUtils.h"
#include "level/grid/TileLists.h"

namespace plumvale {

namespace {

/// What a blast gives an element that it has just claimed.
void strike(ElementNode* node, MatchingGroup& group, const ExplodeData& blast) {
    ElementData& data = *node->getElementData();
    // This and the mirror's colour come before the lock check, so locked elements get them too.
    // Score and carpet are only for unlocked ones.
    if (blast.clearAll && data.canMarkClearAll()) node->markClearAll();
    if (data.getElementType() == ElementType::Mirror) data.setExplodedColorValue(blast.color);
    if (data.isLocked()) return;

    if (data.getEffectType() != EffectType::None) {
        if (blast.spreadCarpet) data.markSpreadCarpet();
    } else if (isMatchingKind(data.getElementType())) {
        group.addMatchingScore(ScoreUtils::getBaseItemScore());
    }
}

bool shareAnOverlay(const Board& board, TilePoint a, TilePoint b) {
    // Both cells must have an overlay, and it must be the same one; two empty cells share nothing.
    const auto shared = [a, b](const auto& overlays) { return overlays.at(a) && overlays.at(a) == overlays.at(b); };
    return shared(board.blanketNodes) || shared(board.louversNodes) || shared(board.tarpNodes) ||
           shared(board.cofferNodes);
}

}  // namespace

void explodeTile(Board& board, TilePoint cell, float delay, MatchingGroup& group, const ExplodeData& blast) {
    // Cells outside the window are skipped here, but the functions below do not check this
    // themselves.
    if (!isInWindow(board, cell)) return;
    explodeElementNode(board, cell, delay, group, blast);
    explodeOverlays(board, cell, delay, group);
}

void explodeOverlays(Board& board, TilePoint cell, float delay, MatchingGroup& group) {
    explodeTarpRopeNode(board, TileDirection::None, cell, delay, group);
    explodeLouversNode(board, cell, delay, group);
    explodeTopCoverNode(board, cell, delay, group);
}

bool explodeElementNode(Board& board, TilePoint cell, float delay, MatchingGroup& group, const ExplodeData& blast) {
    ElementNode* node = board.getElementNode(cell);
    if (!node || !node->isEliminable()) {
        // With nothing to clear on the cell, the blast may still reach what lies beneath.
        explodePast(board, cell, delay, group, blast.spreadCarpet);
        return false;
    }

    // This blast takes the element over, so its own pending explosion is called off first.
    if (node->getMatchStatus() == MatchStatus::DelayedExplosion) board.removeDelayExplodeElement(node);
    // Only a new claim is struck, so a large element hit on several of its cells scores once.
    if (group.addMatchingNode(node, MatchingType::Explosion, delay)) strike(node, group, blast);
    if (blast.spreadCarpet) addSpreadTilePointToGroup(board, node, group, delay);
    // Asks for membership, not for a new claim: a platter hit on a second cell is already in the
    // group, and must still hear of that cell below.
    if (!group.containsElementNode(node)) return false;

    handOverHit(board, node, cell, delay, blast.color);
    return node->getElementData()->canBreakEffect();
}

void explodePast(Board& board, TilePoint cell, float delay, MatchingGroup& group, bool spreadCarpet) {
    if (const ElementNode* node = board.getElementNode(cell)) {
        // Any element shields the ground, except a drink that is at rest. An empty cell skips the
        // cover and goes straight to the carpet.
        if (node->getElementType() != ElementType::Drink || node->getMoveStatus() != MoveStatus::Still) return;
        explodeCoverNode(board, cell, delay, group);
    }
    if (spreadCarpet) checkSpreadCarpet(board, cell, delay, group);
}

void explodeTarpRopeNode(Board& board, TileDirection side, TilePoint cell, float delay, MatchingGroup& group,
                         bool clearAll) {
    TarpRopeNode* ropes = board.getTarpRopeNode(cell);
    // The side is turned round, as the rope is hit from the opposite direction. `clearAll` is
    // marked only if the group accepted the ropes.
    if (group.addMatchingTarpRopeNode(ropes, TileUtils::opposite(side), delay) && clearAll) ropes->markClearAll();
}

void explodeLouversNode(Board& board, TilePoint cell, float delay, MatchingGroup& group) {
    LouversNode* louvers = board.getLouversNode(cell);
    if (louvers && louvers->getLouversData()->getMatchStatus() == MatchStatus::None) {
        group.addMatchingLouversNode(louvers, delay);
    }
}

void explodeTopCoverNode(Board& board, TilePoint cell, float delay, MatchingGroup& group) {
    CoverNode* cloud = board.getTopCoverNode(cell);
    // A top cover beneath another overlay is spared until that overlay is gone.
    if (cloud && cloud->getStatus() == MatchStatus::None && !board.isUnderOverlay(cell)) {
        group.addMatchingTopCoverNode(cloud, delay);
    }
}

void explodeCoverNode(Board& board, TilePoint cell, float delay, MatchingGroup& group) {
    CoverNode* cover = board.getCoverNode(cell);
    // Carpet is not cleared by a blast, so it is left out along with covers that are no longer
    // present.
    if (!cover || !cover->getTileCover()->isPresent() || cover->getCoverType() == CoverType::Carpet) return;
    if (cover->getStatus() != MatchStatus::None) return;
    // The group's call takes no delay for covers or walls, so it is stored on the node itself.
    cover->setActioningDeleyTime(delay);
    group.addMatchingCoverNode(cover);
}

void explodeWallNode(Board& board, TileDirection side, TilePoint cell, float delay, MatchingGroup& group,
                     bool clearAll) {
    WallNode* wall = board.getWallNode(side, cell);
    if (!wall || !wall->getTileWall()->isEliminable() || wall->getStatus() != MatchStatus::None) return;
    // A wall between two cells under the same blanket, louvers, tarp or coffer is covered as well,
    // and stays. If only one side is covered, it can be hit.
    if (shareAnOverlay(board, cell, cell.neighbor(side))) return;
    wall->setActioningDeleyTime(delay);
    wall->setClearAll(clearAll);
    group.addMatchingWallNode(wall);
}

void explodeInnerWalls(Board& board, TilePoint topLeft, TilePoint bottomRight, float delay, MatchingGroup& group) {
    const TilePoint span = bottomRight - topLeft;
    // Both corners belong to the area, hence the added 1: from (0,0) to (1,1) gives 2 rows and 2
    // columns.
    for (TilePoint cell : rectanglePoints(topLeft, span.getRow() + 1, span.getCol() + 1)) {
        if (!isInWindow(board, cell)) continue;
        // Looking only down and right visits each wall once, and stopping before the last row and
        // column spares the outline. A 2 by 2 area tries 2 walls below and 2 to the right.
        if (cell.getRow() < bottomRight.getRow()) explodeWallNode(board, TileDirection::Down, cell, delay, group);
        if (cell.getCol() < bottomRight.getCol()) explodeWallNode(board, TileDirection::Right, cell, delay, group);
    }
}

}  // namespace plumvale
