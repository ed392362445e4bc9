/*
 * Turns a special into the hits of its shape. checkExplodeEffectElementNode scores the special,
 * gathers its cell, delay, colour and carpet in an ExplodeData and picks the shape by effect type;
 * butterflies only note the carpet for later. The shapes do not resolve anything but add their
 * hits to the caller's group. Rows, columns and crosses are built from explodeLine, which sends a
 * wave to either side, while bombs hit their whole area at one time. explodeEffectElementNode is
 * the way in for a special that has no group yet.
 */
#include "board/rules/specials/Explosions.h"

#include "board/rules/Rules.h"
#include "board/rules/specials/BoardBlasts.h"
#include "board/rules/specials/ColorExplosions.h"
#include "board/rules/tiles/Carpet.h"
#include "level/goals/ScoreUtils.h"
#include "level/grid/TileLists.h"

namespace plumvale {

namespace {

using enum TileDirection;

/// A wave takes a moment to leave its cell, and then so long for each further one.
constexpr float kWaveStart = 0.1f;
constexpr float kWaveStep = 0.0625f;

/// Pushes the piece at that offset away from a blast; a greater divisor pushes less.
void effectBounceElement(Board& board, TilePoint centre, TilePoint offset, int divisor, float delay) {
    // Offsets near the border can point off the board, so the cell is tested before its node is
    // fetched.
    ElementNode* node = isInWindow(board, centre + offset) ? board.getElementNode(centre + offset) : nullptr;
    if (!node || !isFree(node) || !node->isEliminable() || !node->isMoveable() || node->getElementData()->isLocked()) {
        return;
    }
    // Rows count downwards and y upwards, hence the minus.
    const Vec2 away{offset.getCol(), -offset.getRow()};
    // The push is the tile size divided by distance times divisor. With a tile of 80, distance 1
    // and divisor 8 give 10, distance 2 and divisor 10 give 4. The offset must not be zero, as its
    // length is divided by.
    node->runBounceAction(away * (tileSize() / (away.dot(away) * divisor)), delay);
}

/// The offsets within three cells that pass the test, row by row.
TilePoints offsetsWhere(bool (*test)(int rows, int cols)) {
    TilePoints offsets = rectanglePoints({-3, -3}, 7, 7);
    // The test gets distances without sign, so every shape comes out the same on all four sides.
    std::erase_if(offsets, [test](TilePoint at) { return !test(std::abs(at.getRow()), std::abs(at.getCol())); });
    return offsets;
}

/// One cell of a wave. False when a coconut stops the wave there.
bool sweep(Board& board, const ExplodeData& blast, TilePoint cell, TileDirection way, float delay,
           MatchingGroup& group) {
    const bool blocked = explodeElementNode(board, cell, delay, group, blast);
    const bool alongRow = way == Left || way == Right;
    for (int distance : {-1, -2, 1, 2}) {
        // Across the wave's way: a wave along a row pushes the pieces one and two rows above and
        // below it.
        const TilePoint offset = alongRow ? TilePoint(distance, 0) : TilePoint(0, distance);
        effectBounceElement(board, cell, offset, std::abs(distance) == 1 ? 8 : 10, delay);
    }
    // The blast's own cell never stops the wave. At any other blocked cell it ends before the
    // walls and overlays there are hit, unless the blast passes through.
    if (blocked && !blast.passThrough && cell != blast.cell) return false;

    // The edge by which the wave leaves the cell.
    explodeWallNode(board, way, cell, delay, group);
    explodeOverlays(board, cell, delay, group);
    return true;
}

// With a blast delay of 0 the cells are hit at 0.1, 0.1625, 0.225 and so on. The first cell that
// stops the wave ends it for this side only.
void sendWave(Board& board, const ExplodeData& blast, TileDirection way, MatchingGroup& group) {
    float delay = blast.delay + kWaveStart;
    for (TilePoint cell : cellsBeyond(board, blast.cell, way)) {
        if (!sweep(board, blast, cell, way, delay, group)) return;
        delay += kWaveStep;
    }
}

void explodeLine(Board& board, const ExplodeData& blast, TileDirection back, MatchingGroup& group) {
    // The shifted lines of a super cross can start off the board, and are dropped here.
    if (!isInWindow(board, blast.cell)) return;
    const TileDirection forth = TileUtils::opposite(back);
    // The centre is swept once, which hits just its edge towards `back`. The opposite edge is
    // therefore hit on its own below, before the second wave sets out.
    sweep(board, blast, blast.cell, back, blast.delay, group);
    sendWave(board, blast, back, group);
    explodeWallNode(board, forth, blast.cell, blast.delay, group);
    sendWave(board, blast, forth, group);
}

ExplodeData moved(ExplodeData blast, TilePoint offset) {
    blast.cell = blast.cell + offset;
    return blast;
}

}  // namespace

void checkExplodeEffectElementNode(Board& board, ElementNode* special, MatchingGroup& group) {
    ElementData& data = *special->getElementData();
    // Found once, before the shape runs, so that all hits of this special agree on it.
    const bool carpet = carriesCarpet(board, special, group);
    const ExplodeData blast{.cell = data.getTilePoint(),
                            .delay = data.getActioningDeleyTime(),
                            .spreadCarpet = carpet,
                            .color = data.getColorValue()};
    group.addMatchingScore(ScoreUtils::getEffectScore(data.getEffectType()));

    using enum EffectType;
    switch (data.getEffectType()) {
        case EffectType::None: return;
        case Row: return explodRowElementNodes(board, blast, group);
        case Column: return explodColElementNodes(board, blast, group);
        case Bomb: return explodBombElementNodes(board, blast, group);
        case Cross: return explodCrossElementNodes(board, blast, group);
        case SuperCross: return explodSuperCrossElementNodes(board, blast, group);
        case SuperBomb: return explodSuperBombElementNodes(board, blast, group);

        // It hits nothing until it has flown.
        case Butterfly:
        case ButterflyRow:
        case ButterflyColumn:
        case ButterflyBomb:
        // The flag waits on the piece until Flight::launch reads it to choose a target.
        case DoubleButterfly: return data.setSpreadCarpet(carpet);

        case Rainbow: return explodRainbowElementNodes(board, special, group, carpet);
        case RainbowStripe:
        case RainbowBomb:
        case RainbowButterfly: return explodRainbowEffectElementNodes(board, special, group, carpet);
        case SuperExplode: return explodSuperExplodeElementNodes(board, special, group, carpet);

        case Coloring: return explodColoringElementNodes(board, special, group, carpet);
        case ColoringStripe:
        case ColoringBomb:
        case ColoringButterfly: return explodColoringEffectElementNodes(board, special, group, carpet);
        case SuperColoring: return explodSuperColoringElementNodes(board, special, group, carpet);
    }
}

void explodeEffectElementNode(Board& board, ElementNode* special) {
    const ElementData& data = *special->getElementData();
    // A piece without an effect has nothing to set off and is just reported as finished.
    if (data.getEffectType() == EffectType::None) return actionDidDoneWithElementNode(board, special);

    board.removeActioningElement(special);
    MatchingGroup* group = MatchingGroup::create();
    group->setMatchingScorePoint(data.getRow(), data.getCol(), data.getColorValue(), 0);
    group->addMatchingNode(special, data.getMatchingType(), 0);
    resolveGroup(board, *group, true);
}

void explodRowElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group) {
    explodeLine(board, blast, Left, group);
}

void explodColElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group) {
    explodeLine(board, blast, Up, group);
}

void explodCrossElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group) {
    explodRowElementNodes(board, blast, group);
    explodColElementNodes(board, blast, group);
}

void explodSuperCrossElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group) {
    // Three rows, then three columns, each with its own waves from the same moment. In the first
    // column of the board the line at offset -1 has no cells and falls away.
    for (int offset : {-1, 0, 1}) explodRowElementNodes(board, moved(blast, {offset, 0}), group);
    for (int offset : {-1, 0, 1}) explodColElementNodes(board, moved(blast, {0, offset}), group);
}

void explodBombElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group) {
    // The cells at most two steps away, counted along rows and columns: the eight around the
    // centre and four tips. The centre is left out.
    constexpr TilePoint kDiamond[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1},  {1, -1},
                                      {1, 0},   {1, 1},  {0, -2}, {0, 2},  {-2, 0}, {2, 0}};
    for (TilePoint offset : kDiamond) explodeTile(board, blast.cell + offset, blast.delay, group, blast);

    // Every edge of the centre and its four neighbours, which makes all those inside the diamond.
    for (TileDirection way : {Left, Right, Up, Down, None}) {
        // `None` stays on the cell, which brings in the centre itself.
        const TilePoint cell = blast.cell.neighbor(way);
        if (!isInWindow(board, cell)) continue;
        for (TileDirection side : kTileEdges) explodeWallNode(board, side, cell, blast.delay, group);
    }
    // The ring just outside the diamond, three steps away, such as (0, 3) or (1, 2). Its pieces
    // are pushed, not hit.
    for (TilePoint offset : offsetsWhere([](int rows, int cols) { return rows + cols == 3; })) {
        effectBounceElement(board, blast.cell, offset, 8, kWaveStart);
    }
}

void explodSuperBombElementNodes(Board& board, const ExplodeData& blast, MatchingGroup& group) {
    constexpr TilePoint kReach{2, 2};
    // The whole square goes off one wave step after the blast's own delay.
    const float delay = blast.delay + kWaveStep;
    for (TilePoint cell : rectanglePoints(blast.cell - kReach, 5, 5)) {
        // Leaves 24 of the 25 cells, as the special stands on the middle one.
        if (cell != blast.cell) explodeTile(board, cell, delay, group, blast);
    }
    explodeInnerWalls(board, blast.cell - kReach, blast.cell + kReach, delay, group);
    // The ring of 24 cells around the square. The smaller divisor pushes harder than a bomb does:
    // at (0, 3) with a tile of 72 it is 4 instead of 3.
    for (TilePoint offset : offsetsWhere([](int rows, int cols) { return std::max(rows, cols) == 3; })) {
        effectBounceElement(board, blast.cell, offset, 6, delay);
    }
}

}  // namespace plumvale
