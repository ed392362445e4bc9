#pragma once

#include "board/BoardFwd.h"

// How an explosion reaches the things on a cell. A hit only adds them to a group; `resolveGroup` does the rest.

namespace plumvale {

/// What an explosion carries to everything that it hits.
struct ExplodeData {
    /// The centre and the start, for the shapes of specials/Explosions.h. The hits below are told their own.
    TilePoint cell = {};
    float delay = 0;
    /// Coconuts do not stop a row or a column.
    bool passThrough = false;
    /// Elements lose all their stages at once.
    bool clearAll = false;
    bool spreadCarpet = false;
    /// For mirrors, fire balloons and jars.
    ColorValue color = ColorValue::Unset;
};

/// Everything on a cell of the window but its walls: the element, tarp ropes, louvers and cloud.
void explodeTile(Board& board, TilePoint cell, float delay, MatchingGroup& group, const ExplodeData& blast = {});
/// The same without the element.
void explodeOverlays(Board& board, TilePoint cell, float delay, MatchingGroup& group);

/// True when the element stops a row or a column.
bool explodeElementNode(Board& board, TilePoint cell, float delay, MatchingGroup& group, const ExplodeData& blast);
/// `side` is the way that the hit travels; `None` hits every rope of the cell.
void explodeTarpRopeNode(Board& board, TileDirection side, TilePoint cell, float delay, MatchingGroup& group,
                         bool clearAll = false);
void explodeLouversNode(Board& board, TilePoint cell, float delay, MatchingGroup& group);
void explodeTopCoverNode(Board& board, TilePoint cell, float delay, MatchingGroup& group);
/// The ice, water or grass under the cell's element.
void explodeCoverNode(Board& board, TilePoint cell, float delay, MatchingGroup& group);
/// A rope on that edge, unless it lies inside an overlay.
void explodeWallNode(Board& board, TileDirection side, TilePoint cell, float delay, MatchingGroup& group,
                     bool clearAll = false);
/// The ropes between the cells of a rectangle, as far as it lies in the window; not those around it.
void explodeInnerWalls(Board& board, TilePoint topLeft, TilePoint bottomRight, float delay, MatchingGroup& group);

/// What a blast does to a cell that has no element to destroy: carpet on a gap or under a drink, and a drink's cover.
void explodePast(Board& board, TilePoint cell, float delay, MatchingGroup& group, bool spreadCarpet);

}  // namespace plumvale
