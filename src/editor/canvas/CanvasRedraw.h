#pragma once

#include <set>
#include <utility>

#include "level/grid/TilePoint.h"

namespace plumvale {

/// What an edit of the document leaves to be drawn again: cells, and whole layers by flag. The canvas
/// redraws each cell from the document, so a cell whose record went away loses its drawing.
struct CanvasRedraw {
    std::set<TilePoint> elements;
    std::set<TilePoint> covers;
    std::set<TilePoint> topCovers;
    std::set<TilePoint> popsicles;
    std::set<TilePoint> features;
    /// Ground, frame and entrance mark.
    std::set<TilePoint> tileBgs;
    std::set<TilePoint> bowknotLines;
    std::set<TilePoint> spoolLines;
    std::set<TilePoint> louvers;
    std::set<TilePoint> blankets;
    std::set<TilePoint> tarps;
    std::set<TilePoint> movableTiles;
    std::set<TilePoint> coffers;
    /// Side (1 top, 2 left, 4 bottom, 8 right) and cell.
    std::set<std::pair<int, TilePoint>> walls;
    bool gravity = false;
    bool portals = false;
    bool conveyors = false;
    bool animalPath = false;
    /// The board changed its size: everything again.
    bool all = false;

    void element(TilePoint cell) { elements.insert(cell); }
    void wall(TileDirection side, TilePoint cell) { walls.emplace(toInt(side), cell); }
    bool empty() const {
        return elements.empty() && covers.empty() && topCovers.empty() && popsicles.empty() && features.empty() &&
               tileBgs.empty() && bowknotLines.empty() && spoolLines.empty() && louvers.empty() && blankets.empty() &&
               tarps.empty() && movableTiles.empty() && coffers.empty() && walls.empty() && !gravity && !portals &&
               !conveyors && !animalPath && !all;
    }
};

}  // namespace plumvale
