#pragma once

#include <algorithm>

#include "level/grid/TileLists.h"

namespace plumvale {

/// The animal's path, how far it has come, and the paws that it has yet to walk.
class AnimalPathData : public Object, public TileBounds {
public:
    /// From every cell of the path; null for fewer than two.
    static AnimalPathData* createWithPoints(const TilePoints& points);
    bool initWithPoints(const TilePoints& points);

    /// Each faces the next; the last keeps the direction of the step that reached it.
    const std::vector<PathTilePoint>& getTilePoints() const { return tilePoints_; }
    // Null beyond either end of the path.
    const PathTilePoint* getAnimalTilePoint() const { return pointAt(tilePointIndex_); }
    const PathTilePoint* getPreAnimalTilePoint() const { return pointAt(tilePointIndex_ - 1); }
    const PathTilePoint* getNextMoveTilePoint() const { return pointAt(tilePointIndex_ + 1); }

    int getTilePointIndex() const { return tilePointIndex_; }
    void didMoveTilePoint(int steps) { tilePointIndex_ += steps; }
    /// The cells from the animal's own to the last.
    int getRemainCount() const { return std::max(0, length() - tilePointIndex_); }

    int getPawCount() const { return pawCount_; }
    void addPawCount(int count) { pawCount_ += count; }
    void reducePawCount(int count) { pawCount_ -= count; }

private:
    int length() const { return static_cast<int>(tilePoints_.size()); }
    const PathTilePoint* pointAt(int index) const {
        return index >= 0 && index < length() ? &tilePoints_[index] : nullptr;
    }

    std::vector<PathTilePoint> tilePoints_;
    int tilePointIndex_ = 0;
    int pawCount_ = 0;
};

}  // namespace plumvale
