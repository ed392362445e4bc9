#pragma once

#include "level/config/LevelCfg.h"
#include "level/grid/TileLists.h"

#include <algorithm>
#include <initializer_list>

namespace plumvale {

// What runs through a cell of a level, for the canvas's edits.

inline bool isOneOf(ElementType type, std::initializer_list<ElementType> kinds) {
    return std::ranges::find(kinds, type) != kinds.end();
}

inline bool onAnimalPath(const LevelCfg& level, TilePoint cell) {
    const AnimalPathDataCfg* path = level.getAnimalPathDataCfg();
    return path && containsPoint(path->getAllTilePoints(), cell);
}

inline bool onConveyor(const LevelCfg& level, TilePoint cell) {
    return std::ranges::any_of(level.getConveyorDataCfgs(), [cell](const ConveyorDataCfg* belt) {
        return containsPoint(belt->getAllTilePoints(), cell);
    });
}

/// On the way of any moving tile, not only where one starts.
inline bool onMovableWay(const LevelCfg& level, TilePoint cell) {
    return std::ranges::any_of(level.getMovableTileCfgs().records(), [cell](const MovableTileCfg* tile) {
        return containsPoint(tile->getAllTilePoints(), cell);
    });
}

}  // namespace plumvale
