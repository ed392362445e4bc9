/*
 * Changes what lies on the board: tiles, walls, overlays, belts, portals and moving tiles. Most of
 * the work is in placing a wall, which is checked against both cells that share the edge and
 * against whatever has to pass between them before anything is stored. Tiles, walls and moving
 * tiles are kept under a cell's key, tarps and coffers under each cell they cover, and belts and
 * portals in plain lists searched by pointer. Adding or removing null does nothing to the keyed
 * records.
 */
#include "level-document/EditerLevelCfg.h"

namespace plumvale {
namespace {

/// Whether two neighbouring cells follow each other on a path, so that a wall between them would cut it.
template <class Cells>
bool joinsOnPath(const Cells& cells, TilePoint a, TilePoint b, bool loop) {
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const TilePoint previous = cells[i - 1];
        const TilePoint current = cells[i];
        if ((previous == a && current == b) || (previous == b && current == a)) return true;
    }
    // On a loop the last cell leads back to the first. With (0,0), (0,1), (1,1), (1,0), the step
    // from (1,0) to (0,0) is found only here. The size test also keeps front and back from being
    // read on an empty list.
    return loop && cells.size() > 1 &&
           ((cells.back() == a && cells.front() == b) || (cells.back() == b && cells.front() == a));
}

bool isPlayable(const TileDataCfg* tile) {
    return tile && tile->isPlayable();
}

}  // namespace

void EditerLevelCfg::setTileDataCfg(TileDataCfg* tile) {
    if (tile) tileDataCfgs_.put(tile->getTilePointKey(), tile);
}

EditerTileDataCfg* EditerLevelCfg::getEditerTileDataCfg(int row, int col) const {
    return dynamic_cast<EditerTileDataCfg*>(getTileDataCfgAt(row, col));
}

void EditerLevelCfg::removeTileDataCfg(const TileDataCfg* tile) {
    // Goes by the cell, not the record: whatever tile is stored under that key is erased, even if
    // it is another one.
    if (tile) tileDataCfgs_.erase(tile->getTilePointKey());
}

void EditerLevelCfg::removeTileDataCfg(int row, int col) {
    if (isOnBoard(row, col)) tileDataCfgs_.erase(tileKey(row, col));
}

GravityType EditerLevelCfg::getTileGravityType(int row, int col) const {
    const TileDataCfg* tile = getTileDataCfgAt(row, col);
    return isPlayable(tile) ? tile->getGravityType() : GravityType::None;
}

bool EditerLevelCfg::setTileWallCfg(TileDirection edge, int row, int col, WallType type, WallValue value) {
    auto* existing = dynamic_cast<EditerTileWallCfg*>(getTileWallCfg(edge, row, col));
    // Removal comes before all the checks, so that a wall can be taken away even where it could no
    // longer be placed.
    if (type == WallType::None || value == 0) {
        if (!existing) return false;
        removeTileWallCfg(edge, row, col);
        return true;
    }
    if (std::ranges::count(kTileEdges, edge) == 0) return true;

    const TilePoint cell{row, col};
    const TilePoint across = cell.neighbor(edge);
    const TileDataCfg* here = getTileDataCfgAt(row, col);
    const TileDataCfg* there = getTileDataCfgAt(across.getRow(), across.getCol());
    const bool movingHere = getMovableTileCfgAt(row, col);
    const bool movingThere = getMovableTileCfgAt(across.getRow(), across.getCol());
    const auto* editableHere = dynamic_cast<const EditerTileDataCfg*>(here);
    const auto* editableThere = dynamic_cast<const EditerTileDataCfg*>(there);

    // A wall needs a tile on one side, and a moving tile may not slide into one.
    if (!isPlayable(here) && !isPlayable(there)) return false;
    // A moving tile may have a wall towards a playable tile that stands still, but not towards a
    // gap or another moving tile.
    if ((!isPlayable(here) && movingThere) || (!isPlayable(there) && movingHere) || (movingHere && movingThere))
        return false;
    if (editableHere && !editableHere->checkAddWall(edge, type)) return false;
    // The far cell is asked about the same wall from its own side: the right edge of (2,3) is the
    // left edge of (2,4).
    if (editableThere && !editableThere->checkAddWall(TileUtils::opposite(edge), type)) return false;

    if (editableHere && editableThere) {
        const ElementDataCfg* a = getElementDataCfg(row, col);
        const ElementDataCfg* b = getElementDataCfg(across.getRow(), across.getCol());
        // The same record on both sides means one element covers both cells, and the wall would
        // run through it.
        if (a && a == b && a->getTileAreaVector().size() > 1) return false;
        const auto threads = [](const ElementDataCfg* spool, const ElementDataCfg* piece) {
            return spool && piece && spool->getElementType() == ElementType::Spool &&
                   piece->getLockedType() == LockedType::Thread &&
                   spool->containLinkedTilePoint(piece->getRow(), piece->getCol());
        };
        // Either cell may hold the spool, so both orders are tried. A wall may not part a spool
        // from a piece it holds by a thread.
        if (threads(a, b) || threads(b, a)) return false;
    }
    if (animalPathDataCfg_ && joinsOnPath(animalPathDataCfg_->getAllTilePoints(), cell, across, false)) return false;
    for (const ConveyorDataCfg* belt : conveyorDataCfgs_) {
        if (joinsOnPath(belt->getAllTilePoints(), cell, across, belt->isLoop())) return false;
    }

    // A wall already there passes the same checks before it changes, and keeps its record and its
    // place.
    if (existing) {
        existing->setWallType(type);
        existing->setWallValue(value);
        return true;
    }
    // Kept on the top or the left edge of the cell below or to the right.
    const bool upright = edge == TileDirection::Up || edge == TileDirection::Down;
    // Each edge has one owner, so both cells that share it reach the same wall. The right edge of
    // (2,3) is kept as the left of (2,4), and the lower edge of (2,3) as the top of (3,3).
    const TilePoint owner = edge == TileDirection::Down || edge == TileDirection::Right ? across : cell;
    const TileDirection stored = upright ? TileDirection::Up : TileDirection::Left;
    (upright ? walls_.top : walls_.left)
        .put(owner.getTilePointKey(), EditerTileWallCfg::create(owner.getRow(), owner.getCol(), type, value, stored));
    return true;
}

void EditerLevelCfg::removeTarpDataCfg(const TarpDataCfg* tarp) {
    // Erases under the cells the tarp covers now. Entries for cells it gave up earlier are not
    // reached, and need the overload that takes cells.
    if (tarp) tarpDataCfgs_.erase(pointsOf(tarp->getTilePoints()));
}

EditerCofferDataCfg* EditerLevelCfg::getEditerCofferDataCfg(int row, int col) const {
    return dynamic_cast<EditerCofferDataCfg*>(getCofferDataCfg(row, col));
}

void EditerLevelCfg::removeCofferDataCfg(const CofferDataCfg* coffer) {
    if (coffer) cofferDataCfgs_.erase(pointsOf(coffer->getTilePoints()));
}

void EditerLevelCfg::addConveyorDataCfg(ConveyorDataCfg* conveyor) {
    // No check for a belt already in the list: added twice, it is held twice, and a removal takes
    // out one.
    if (conveyor) conveyorDataCfgs_.emplace_back(conveyor);
}

void EditerLevelCfg::removeConveyorDataCfg(const ConveyorDataCfg* conveyor) {
    const auto found = std::ranges::find(conveyorDataCfgs_, conveyor, &Retained<ConveyorDataCfg>::get);
    if (found != conveyorDataCfgs_.end()) conveyorDataCfgs_.erase(found);
}

void EditerLevelCfg::addPortalDataCfg(PortalData* portal) {
    if (portal) portals_.emplace_back(portal);
}

void EditerLevelCfg::removePortalDataCfg(const PortalData* portal) {
    const auto found = std::ranges::find(portals_, portal, &Retained<PortalData>::get);
    if (found != portals_.end()) portals_.erase(found);
}

void EditerLevelCfg::addMovableTileCfg(MovableTileCfg* tile) {
    // The key is read at this moment. If the tile's own cell changes later, the entry stays under
    // the old key, so remove it before such a change and add it again after.
    if (tile) movableTileCfgs_.put(tile->getTilePointKey(), tile);
}

void EditerLevelCfg::removeMovableTileCfg(const MovableTileCfg* tile) {
    if (tile) movableTileCfgs_.erase(tile->getTilePointKey());
}

}  // namespace plumvale
