/*
 * Sends a blast over the window's cells, each struck later the farther it lies from the centre.
 * For a cell it hits the walls on four sides, then the overlays, then the element, and gathers the
 * results in a matching group. One entry point adds to the caller's group and leaves resolving to
 * the caller; the other makes a group of its own and resolves it.
 */
#include "board/rules/specials/BoardBlasts.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/HandOver.h"
#include "board/rules/shared/Hits.h"
#include "board/rules/tiles/Carpet.h"
#include "level/grid/TileLists.h"

namespace plumvale {

namespace {

struct Wave {
    Vec2 centre;
    float start;
    /// In points a second.
    float speed;
    // Cells the wave passes over entirely, their walls and overlays included.
    TilePoints spared;
    bool spreadCarpet = false;
};

void strikeElement(Board& board, TilePoint cell, float delay, MatchingGroup& group, bool spreadCarpet) {
    ElementNode* node = board.getElementNode(cell);
    // A cell with no element, or with one that cannot be eliminated, still passes the blast on to
    // whatever else is there.
    if (!node || !node->isEliminable()) return explodePast(board, cell, delay, group, spreadCarpet);
    const ElementData& data = *node->getElementData();
    if ((data.isEffectRainbow() || data.isEffectColoring()) && !data.isLocked()) return;

    if (node->isStatusMatchable(true) && group.addMatchingNode(node, MatchingType::None, delay) && spreadCarpet) {
        addSpreadTilePointToGroup(board, node, group, delay);
    }
    // Asked of the group and not of the call above, so an element that was already in the group
    // hands its hit on too.
    if (group.containsElementNode(node)) handOverHit(board, node, cell, delay, ColorValue::Unset);
}

void sendWave(Board& board, const Wave& wave, MatchingGroup& group) {
    using enum TileDirection;
    for (TilePoint cell : board.getLevel()->getWindowCells()) {
        if (containsPoint(wave.spared, cell)) continue;
        // With a start of 1 second and a speed of units(3500), a cell units(700) away is struck at
        // 1.2 seconds.
        const float delay = wave.start + TilePositionUtil::getTilePosition(cell).distanceTo(wave.centre) / wave.speed;
        for (TileDirection side : {Up, Right, Down, Left}) explodeWallNode(board, side, cell, delay, group);
        explodeOverlays(board, cell, delay, group);
        strikeElement(board, cell, delay, group, wave.spreadCarpet);
    }
}

}  // namespace

void explodSuperExplodeElementNodes(Board& board, ElementNode* special, MatchingGroup& group, bool carpet) {
    constexpr float kGatherTime = 1.3f;
    sendWave(board,
             {.centre = special->getEffectExplodePosition(),
              .start = special->getEffectExplodeDelayTime() + kGatherTime,
              .speed = units(3500),
              .spared = {special->getTilePoint()},
              .spreadCarpet = carpet},
             group);
}

// Spares the two by two block at `topLeft` and spreads no carpet, as that flag keeps its default.
void explodeAllElements(Board& board, TilePoint topLeft, Vec2 centre, float delay) {
    MatchingGroup& group = *MatchingGroup::create();
    sendWave(board, {.centre = centre, .start = delay, .speed = units(4000), .spared = rectanglePoints(topLeft, 2, 2)},
             group);
    resolveGroup(board, group, false);
    delayPlayEffect(board, SoundEffect::SuperExplode, 1);
}

}  // namespace plumvale
