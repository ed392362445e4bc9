/*
 * A piece that flies into a plane is collected on arrival, and when the plane's target count
 * stands at zero it joins a ready list in the board's state. Launching empties that list, and each
 * plane sweeps the cells ahead of it into one matching group, with delays that follow the flight.
 * Walls, ropes, louvers, covers and elements are each added in their own way, and the group is
 * resolved once at the end.
 */
#include "board/rules/explosives/Planes.h"

#include "board/rules/Rules.h"
#include "board/rules/explosives/Launching.h"
#include "board/rules/shared/Hits.h"
#include "board/rules/shared/Throws.h"
#include "board/views/elements/ElementRes.h"
#include "board/views/obstacles/PlaneNode.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/tiles/CoverNode.h"
#include "level/elements/CountingElements.h"

// Pieces of its colour fill a plane. When the move ends it takes off, and whatever it flies over loses every layer.

namespace plumvale {

namespace {

constexpr float kTakeOffTime = 0.2f;
constexpr float kCellTime = 0.07f;
constexpr float kFlightTime = 1;
constexpr float kLinger = 1.5f;

struct ReadyPlanes : std::vector<Retained<PlaneNode>> {};

void sweepRopes(Board& board, TilePoint cell, TileDirection way, float delay, MatchingGroup& group) {
    explodeWallNode(board, way, cell, delay, group, true);
    explodeTarpRopeNode(board, TileDirection::None, cell, delay, group, true);
}

/// Louvers roll up whole only when the plane flies along them.
void sweepLouvers(Board& board, TilePoint cell, DirectionType facing, float delay, MatchingGroup& group) {
    LouversNode* louvers = board.getLouversNode(cell);
    // Louvers whose status is no longer None are left alone, so this flight neither hits them
    // again nor marks them.
    if (!louvers || louvers->getLouversData()->getMatchStatus() != MatchStatus::None) return;
    explodeLouversNode(board, cell, delay, group);
    if (isVertical(louvers->getLouversData()->getDirectionType()) == isVertical(facing)) louvers->markClearAll();
}

/// A cloud shields what lies on the tile, and an overlay shields both.
void sweepCovers(Board& board, TilePoint cell, float delay, MatchingGroup& group) {
    if (board.isUnderOverlay(cell)) return;
    if (CoverNode* cloud = board.getTopCoverNode(cell)) {
        if (cloud->getStatus() == MatchStatus::None) cloud->markClearAll();
        return explodeTopCoverNode(board, cell, delay, group);
    }
    explodeCoverNode(board, cell, delay, group);
    // The mark is set only if the group holds this cover after the call above, so a cover that the
    // blow did not take is not marked.
    if (CoverNode* cover = board.getCoverNode(cell); cover && group.containsCoverNode(cover)) cover->markClearAll();
}

void runPlaneExplodeAction(Board& board, TilePoint start, DirectionType facing, ColorValue color) {
    if (!isHorizontal(facing) && !isVertical(facing)) return;
    const TileDirection way = TileUtils::toTileDirection(facing);
    const ExplodeData blast{.clearAll = true,
                            .spreadCarpet = board.getLevel()->checkTileCoverCarpet(start.getRow(), start.getCol()),
                            .color = color};
    MatchingGroup& group = *MatchingGroup::create();

    float delay = kTakeOffTime;
    // The start cell holds the plane itself, so only its wall and ropes are cut there, at 0.2 s as
    // it takes off.
    sweepRopes(board, start, way, delay, group);
    for (TilePoint cell : cellsBeyond(board, start, way)) {
        explodeElementNode(board, cell, delay, group, blast);
        sweepRopes(board, cell, way, delay, group);
        sweepLouvers(board, cell, facing, delay, group);
        sweepCovers(board, cell, delay, group);
        // The first cell ahead is hit at 0.2 s, the second at 0.27 s and the eighth at 0.69 s,
        // inside the 1 s flight that ends in planeExplodeDone.
        delay += kCellTime;
    }
    resolveGroup(board, group, false);
}

void planeExplodeDone(Board& board, ElementNode* plane) {
    // The plane's record is looked up by the node's row and column, and goes before the element is
    // cleared.
    board.getLevel()->removePlaneData(plane->getRow(), plane->getCol());
    didClearElementNode(board, plane, kLinger);
}

}  // namespace

void runPlaneCollectAction(Board& board, ColorValue color, TilePoint from, ElementNode* plane) {
    // The callback below keeps this token and a retained plane, so the board stays held and the
    // node alive until the piece has landed.
    const BusyToken token = board.hold("piece flying to a plane", plane->getTilePoint());
    swoopPicture(board, ElementRes::getNormalElementFrameName(color), layerPosition(board, from),
                 layerPosition(board, plane->getTilePoint()),
                 [&board, plane = Retained(plane), token] { planeCollectDone(board, plane); });
}

void planeCollectDone(Board& board, ElementNode* node) {
    auto* plane = static_cast<PlaneNode*>(node);
    plane->collect(1);
    if (plane->getTargetCount() == 0) board.state<ReadyPlanes>().emplace_back(plane);
}

bool explodePlaneNodes(Board& board) {
    const ReadyPlanes ready = std::exchange(board.state<ReadyPlanes>(), {});
    for (PlaneNode* plane : ready) {
        launchElement(board, plane, EffectZOrder::Effect);
        plane->runExplodeAction();
        later(board, 0, runPlaneExplodeAction, plane->getTilePoint(), plane->getDirectionType(),
              plane->getColorValue());
        later(board, kFlightTime, planeExplodeDone, plane);
    }
    return !ready.empty();
}

}  // namespace plumvale
