/*
 * Lands a flight in the group that its target gives, adds the four neighbours, the walls towards
 * them and the ropes on the landing cell, and then resolves it all as one hit.
 */
#include "board/rules/specials/WindmillHit.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Hits.h"
#include "board/rules/shared/Targets.h"
#include "board/rules/tiles/Carpet.h"

namespace plumvale {

void explodeWindmill(Board& board, const FlightTarget& target, bool spreadCarpet) {
    using enum TileDirection;
    constexpr float kGustTime = 0.15f;

    const TilePoint cell = target.cell();
    playAnimation(board, cell, GameAnimationType::WindmillExplode, EffectZOrder::Effect);
    MatchingGroup& group = *target.land(board);
    // The landing cell is noted for carpet if the landing has put its element in the group; gust
    // carries the carpet to the neighbours.
    if (spreadCarpet && group.containsElementNode(target.element())) {
        addSpreadTilePointToGroup(board, target.element(), group, 0);
    }

    const ExplodeData gust{.spreadCarpet = spreadCarpet, .color = target.color()};
    for (TileDirection side : {Left, Right, Up, Down}) {
        explodeTile(board, cell.neighbor(side), kGustTime, group, gust);
        explodeWallNode(board, side, cell, kGustTime, group);
    }
    explodeTarpRopeNode(board, None, cell, kGustTime, group);
    resolveGroup(board, group, false);
}

}  // namespace plumvale
