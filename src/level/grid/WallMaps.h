#pragma once

#include "level/grid/BoardMap.h"

namespace plumvale {

/// The walls of a board. Each is kept once: on the top or the left edge of the cell below it or to its right.
template <class Wall>
struct WallMaps {
    BoardMap<Wall> left;
    BoardMap<Wall> top;

    /// The wall on any of the four edges of a cell.
    Wall* find(TileDirection edge, int row, int col) const {
        switch (edge) {
            case TileDirection::Up: return top.find(row, col);
            case TileDirection::Left: return left.find(row, col);
            case TileDirection::Down: return top.find(row + 1, col);
            case TileDirection::Right: return left.find(row, col + 1);
            default: return nullptr;
        }
    }

    void erase(TileDirection edge, int row, int col) {
        switch (edge) {
            case TileDirection::Up: return top.erase(tileKey(row, col));
            case TileDirection::Left: return left.erase(tileKey(row, col));
            case TileDirection::Down: return top.erase(tileKey(row + 1, col));
            case TileDirection::Right: return left.erase(tileKey(row, col + 1));
            default: return;
        }
    }
};

}  // namespace plumvale
