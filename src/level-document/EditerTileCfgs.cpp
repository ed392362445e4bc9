/*
 * Decides whether a tile's edge can take a wall, turning the entry and exit edges with the tile's
 * gravity.
 */
#include "level-document/EditerTileCfgs.h"

namespace plumvale {

bool EditerTileDataCfg::checkAddWall(TileDirection edge, WallType type) const {
    if (type == WallType::None) return false;
    if (edge != TileDirection::Up && edge != TileDirection::Left && edge != TileDirection::Down &&
        edge != TileDirection::Right)
        return true;
    // The entry edge faces against gravity, the exit edge along it.
    if (edge == TileUtils::transformTileDirection(gravityType_, TileDirection::Up)) {
        // An entering portal refuses even a pipe here; without one, an entrance takes a pipe but
        // no other wall.
        if (getEnterPortalData()) return false;
        return type == WallType::Pipe || tileType_ != TileType::Entrance;
    }
    if (edge == TileUtils::transformTileDirection(gravityType_, TileDirection::Down)) {
        return tileType_ != TileType::Exit && !getExitPortalData();
    }
    return true;
}

}  // namespace plumvale
