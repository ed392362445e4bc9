/*
 * Firecrackers are dealt with here in two stages. A hit on an unlit one plays a break step, and
 * once its value is zero or below it joins a lit list kept in the board's state. A separate call
 * empties that list and sends each one along its facing, with a delay that grows from cell to cell
 * so that the damage keeps pace with the flight.
 */
#include "board/rules/explosives/Firecrackers.h"

#include "board/rules/Rules.h"
#include "board/rules/explosives/Launching.h"
#include "board/rules/shared/Hits.h"
#include "board/views/obstacles/StagedKinds.h"

// A firecracker's last hit lights it. When the move ends it flies the way it points, through everything.

namespace plumvale {

namespace {

constexpr float kCellTime = 0.065f;
constexpr float kFlightTime = 0.5f;
constexpr float kLinger = 1.5f;

struct LitFirecrackers : std::vector<Retained<FirecrackerNode>> {};

// Zero or below counts as lit, so the value itself is the state and no separate flag has to be
// kept in step.
bool isLit(const ElementNode* firecracker) {
    return firecracker->getElementData()->getElementValue() <= 0;
}

void didBreakFirecrackerNode(Board& board, FirecrackerNode* firecracker) {
    restElement(board, firecracker);
    if (!isLit(firecracker)) return;
    // A firecracker with hits left has returned by now, so it is rested but neither counted nor
    // queued.
    board.getLevel()->consumeElementCount(GeneratorType::Firecracker, 1);
    board.state<LitFirecrackers>().emplace_back(firecracker);
}

void clearFirecrackerNode(Board& board, ElementNode* node) {
    auto* firecracker = static_cast<FirecrackerNode*>(node);
    later(board, firecracker->runBreakAction(), didBreakFirecrackerNode, firecracker);
}

void runFirecrackerExplodeAction(Board& board, TilePoint start, DirectionType facing) {
    if (facing == DirectionType::None) return;
    const TileDirection way = TileUtils::toTileDirection(facing);
    const ExplodeData blast{.spreadCarpet = board.getLevel()->checkTileCoverCarpet(start.getRow(), start.getCol())};
    MatchingGroup& group = *MatchingGroup::create();
    const auto cutWallAhead = [&](TilePoint cell, float delay) {
        // A diagonal passes through corners, and crosses no edge.
        if (isHorizontal(facing) || isVertical(facing)) explodeWallNode(board, way, cell, delay, group, true);
    };

    cutWallAhead(start, 0);
    explodeCoverNode(board, start, 0, group);
    float delay = 0;
    for (TilePoint cell : cellsBeyond(board, start, way)) {
        explodeTarpRopeNode(board, TileDirection::None, cell, delay, group, true);
        explodeTile(board, cell, delay, group, blast);
        cutWallAhead(cell, delay);
        // The first cell beyond the start is hit at 0 s, the next at 0.065 s and the eighth at
        // 0.455 s, still within the 0.5 s flight.
        delay += kCellTime;
    }
    resolveGroup(board, group, false);
}

void firecrackerExplodeDone(Board& board, ElementNode* firecracker) {
    didClearElementNode(board, firecracker, kLinger);
}

}  // namespace

void clearFirecrackerMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* firecracker : nodes) {
        if (isLit(firecracker)) {
            ignoreHit(firecracker);
        } else {
            startHit(board, firecracker, clearFirecrackerNode);
        }
    }
}

bool checkExplodingFirecrackerNodes(Board& board) {
    // Swapping in an empty list first means each entry is launched once, and one lit after this
    // waits for the next call.
    const LitFirecrackers lit = std::exchange(board.state<LitFirecrackers>(), {});
    for (FirecrackerNode* firecracker : lit) {
        launchElement(board, firecracker, EffectZOrder::Effect);
        firecracker->runExplodeAction();
        later(board, 0, runFirecrackerExplodeAction, firecracker->getTilePoint(), firecracker->getDirectionType());
        later(board, kFlightTime, firecrackerExplodeDone, firecracker);
    }
    return !lit.empty();
}

}  // namespace plumvale
