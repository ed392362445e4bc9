/*
 * Turns corner points into cell-by-cell paths for a belt, a shuttling tile and an animal's walk.
 * The belt and the tile hand their corners to expandCorners in one go; the animal path instead
 * grows by one corner at a time, testing each new cell against those already laid. Configurations
 * end in the same checks as ready-made points, and a path of fewer than two corners is refused
 * before a field changes.
 */
#include "level/config/PathCfgs.h"

#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"

namespace plumvale {
namespace {

constexpr std::size_t kMinCorners = 2;

// Only neighbouring repeats are dropped, because std::unique compares adjacent items. Corners A,
// A, B, A become A, B, A, so the closing corner that makes a belt a loop survives. A list of one
// corner repeated shrinks to a single corner, which the kMinCorners check then refuses.
TilePoints readDistinctCorners(const VTArray* texts) {
    TilePoints corners = readPoints(texts);
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    return corners;
}

}  // namespace

ConveyorDataCfg* ConveyorDataCfg::createWithCfg(const VTArray* corners) {
    return buildWithCfg<ConveyorDataCfg>(corners);
}

ConveyorDataCfg* ConveyorDataCfg::createWithPoints(const TilePoints& corners) {
    return buildWithPoints<ConveyorDataCfg>(corners);
}

bool ConveyorDataCfg::initWithCfg(const VTArray* corners) {
    return initWithPoints(readDistinctCorners(corners));
}

bool ConveyorDataCfg::initWithPoints(const TilePoints& corners) {
    if (corners.size() < kMinCorners) return false;
    tilePoints_ = corners;
    loop_ = corners.front() == corners.back();
    fitBounds(corners);

    // Cleared first, so a second call does not append to the old belt.
    allTilePoints_.clear();
    for (TilePoint cell : expandCorners(corners)) allTilePoints_.emplace_back(cell.getRow(), cell.getCol());
    // The expansion of a loop ends on the cell it began with, so that last copy goes. This must
    // come before linkBelt, which stores pointers to the cells; dropping one later would leave its
    // neighbours pointing at nothing.
    if (loop_) allTilePoints_.pop_back();
    linkBelt();
    return true;
}

// Links the cells into a ring in one pass, starting with the last cell as the one in front of the
// first. For cells a, b, c, the front points are c, a, b and the next points are b, c, a. An open
// belt is joined end to start in the same way, so the first and last marks, not a null link, tell
// where it ends. With fewer than two cells nothing is linked or marked.
void ConveyorDataCfg::linkBelt() {
    if (allTilePoints_.size() < 2) return;
    ConveyorTilePoint* front = &allTilePoints_.back();
    for (ConveyorTilePoint& cell : allTilePoints_) {
        cell.setFrontPoint(front);
        front->setNextPoint(&cell);
        front = &cell;
    }
    allTilePoints_.front().markFirstTile();
    allTilePoints_.back().markLastTile();
}

MovableTileCfg* MovableTileCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<MovableTileCfg>(cfg);
}

MovableTileCfg* MovableTileCfg::createWithCfg(int moveSpeed, const TilePoints& corners) {
    return buildWithCfg<MovableTileCfg>(moveSpeed, corners);
}

bool MovableTileCfg::initWithCfg(const VTDictionary* cfg) {
    // A null dictionary stops here, before either key is read. A missing speed counts as 1.
    return cfg &&
           initWithCfg(cfg->tryToGetIntValue("Speed", 1), readDistinctCorners(cfg->tryToGetArrayValue("Points")));
}

bool MovableTileCfg::initWithCfg(int moveSpeed, const TilePoints& corners) {
    // All checks come before the first assignment, so a refused call leaves the old path and speed
    // in place.
    if (moveSpeed < 1 || moveSpeed > kMaxTileIndex || corners.size() < kMinCorners) return false;
    moveSpeed_ = moveSpeed;
    start_ = corners.front();
    tilePoints_ = corners;
    // The whole expansion is kept, without the trimming that a belt's loop gets.
    allTilePoints_ = expandCorners(corners);
    return true;
}

AnimalPathDataCfg* AnimalPathDataCfg::createWithCfg(const VTArray* corners) {
    return buildWithCfg<AnimalPathDataCfg>(corners);
}

AnimalPathDataCfg* AnimalPathDataCfg::createWithPoints(const TilePoints& corners) {
    return buildWithPoints<AnimalPathDataCfg>(corners);
}

bool AnimalPathDataCfg::initWithCfg(const VTArray* corners) {
    return initWithPoints(readPoints(corners));
}

bool AnimalPathDataCfg::initWithPoints(const TilePoints& corners) {
    if (corners.size() < kMinCorners) return false;
    // The result is not looked at: a corner whose way is blocked is left out, and the next one is
    // measured from the last corner kept.
    for (TilePoint corner : corners) addTilePoint(corner);
    return true;
}

bool AnimalPathDataCfg::addTilePoint(TilePoint corner) {
    // New cells are gathered here and joined to the path only once the whole way is clear, so a
    // refusal halfway changes nothing.
    TilePoints steps;
    if (tilePoints_.empty()) {
        steps.push_back(corner);
    } else if (const auto direction = straightDirection(tilePoints_.back(), corner); direction != TileDirection::None) {
        // The previous corner is not added again, but the new one is. From (2,1) to (2,4) the
        // steps are (2,2), (2,3) and (2,4). A corner equal to the previous one adds no steps.
        for (TilePoint cell = tilePoints_.back(); cell != corner;) {
            cell = cell.neighbor(direction);
            if (!checkAddTilePoint(cell.getRow(), cell.getCol(), steps)) return false;
        }
    }
    tilePoints_.push_back(corner);
    allTilePoints_.insert(allTilePoints_.end(), steps.begin(), steps.end());
    return true;
}

bool AnimalPathDataCfg::checkAddTilePoint(int row, int col, TilePoints& steps) const {
    if (containsPoint(allTilePoints_, {row, col})) return false;
    steps.emplace_back(row, col);
    return true;
}

}  // namespace plumvale
