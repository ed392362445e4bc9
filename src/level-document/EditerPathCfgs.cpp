/*
 * Grows conveyor and moving-tile paths corner by corner, and works out where a moving tile stands
 * on its track.
 */
#include "level-document/EditerPathCfgs.h"

#include "level/config/CfgText.h"

namespace plumvale {

void EditerConveyorDataCfg::addTilePoint(TilePoint corner, const TilePoints& cells) {
    tilePoints_.push_back(corner);
    for (TilePoint cell : cells) allTilePoints_.emplace_back(cell.getRow(), cell.getCol());
}

std::optional<TilePoint> EditerMovableTileCfg::getNextTilePoint(const TilePoints& cells, int moveIndex, int speed) {
    if (cells.empty()) return std::nullopt;
    const int count = static_cast<int>(cells.size());
    // One cell would make the period below 0, and the modulo would divide by it.
    if (count == 1) return cells.front();
    int step = std::max(0, moveIndex * speed);
    if (step >= count) {
        // There and back again.
        const int period = 2 * count - 2;
        step %= period;
        // Past the far end the tile walks back: with 4 cells the period is 6, so step 5 becomes 6
        // - 5 = 1.
        if (step >= count) step = period - step;
    }
    return cells[step];
}

void EditerMovableTileCfg::addTilePoint(TilePoint corner, const TilePoints& cells) {
    if (tilePoints_.empty()) start_ = corner;
    tilePoints_.push_back(corner);
    allTilePoints_.insert(allTilePoints_.end(), cells.begin(), cells.end());
}

void EditerMovableTileCfg::setMoveSpeed(int speed) {
    if (speed > 0) moveSpeed_ = speed;
}

}  // namespace plumvale
