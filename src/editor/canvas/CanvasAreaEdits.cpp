// Objects that lie over several cells: blankets, tarps, louvers, coffers and moving tiles.

#include "editor/canvas/CanvasEdits.h"
#include "level-document/EditerLevelCfg.h"

namespace plumvale {

// Removes and changes level records for objects that can cover more than one cell. A method looks
// the record up by the given cell, edits it through level_, and leaves marks in redraw_ for what
// must be drawn again. Nothing is drawn here, so a caller has to follow an edit with a redraw.
// Marks that depend on a record are taken before the record is removed, because the pointer is not
// used after that.
void CanvasEdits::removeBlanketAt(TilePoint cell) {
    const BlanketDataCfg* blanket = level_.getBlanketDataCfg(cell.getRow(), cell.getCol());
    if (!blanket) return;
    redraw_.blankets.insert(blanket->getTilePoint());
    level_.removeBlanketDataCfg(blanket);
}

void CanvasEdits::removeTarpAt(TilePoint cell) {
    const TarpDataCfg* tarp = level_.getTarpDataCfg(cell.getRow(), cell.getCol());
    if (!tarp) return;
    // One mark per covered cell, so the whole tarp is redrawn and not just the cell that was
    // picked.
    for (const auto& [key, point] : tarp->getTilePoints()) redraw_.tarps.insert(point);
    level_.removeTarpDataCfg(tarp);
}

void CanvasEdits::setTarpRope(TilePoint cell, TileDirection side, int value) {
    // The cast gives null both when no tarp is found and when the record is not the editor's own
    // kind, so one check covers both.
    auto* tarp = dynamic_cast<EditerTarpDataCfg*>(level_.getTarpDataCfg(cell.getRow(), cell.getCol()));
    if (!tarp) return;
    tarp->setRope(cell.getRow(), cell.getCol(), side, static_cast<TarpRopeValue>(value));
    redraw_.tarps.insert(cell);
}

void CanvasEdits::removeLouversAt(TilePoint cell) {
    const LouversDataCfg* louvers = level_.getLouversDataCfg(cell.getRow(), cell.getCol());
    if (!louvers) return;
    redraw_.louvers.insert(louvers->getTilePoint());
    level_.removeLouversDataCfg(louvers);
}

void CanvasEdits::removeCofferAt(TilePoint cell) {
    const CofferDataCfg* coffer = level_.getCofferDataCfg(cell.getRow(), cell.getCol());
    if (!coffer) return;
    for (const auto& [key, point] : coffer->getTilePoints()) redraw_.coffers.insert(point);
    level_.removeCofferDataCfg(coffer);
}

void CanvasEdits::lockCoffer(TilePoint cell, int count) {
    EditerCofferDataCfg* coffer = level_.getEditerCofferDataCfg(cell.getRow(), cell.getCol());
    if (!coffer) return;
    coffer->setCount(count);
    coffer->setPos(cell.getRow(), cell.getCol());
    redraw_.coffers.insert(cell);
}

const MovableTileCfg* CanvasEdits::movableTileCovering(TilePoint cell) const {
    return level_.getMovableTileCfgAt(cell.getRow(), cell.getCol());
}

void CanvasEdits::removeMovableTileAt(TilePoint cell) {
    const int row = cell.getRow();
    const int col = cell.getCol();
    if (const MovableTileCfg* tile = level_.getMovableTileCfgAt(row, col)) {
        level_.removeMovableTileCfg(tile);
        redraw_.movableTiles.insert(cell);
    }
    // This runs even when no movable tile was found above. Background and features are marked only
    // if dropTile reports true, while the element reset and the portal and gravity marks happen
    // either way.
    if (dropTile(cell)) {
        redraw_.tileBgs.insert(cell);
        redraw_.features.insert(cell);
    }
    resetElementDataCfg(row, col);
    redraw_.portals = true;
    redraw_.gravity = true;
}

void CanvasEdits::clearCellForMovableTile(TilePoint cell) {
    level_.removeTileDataCfg(cell.getRow(), cell.getCol());
    level_.removeElementDataCfg(cell.getRow(), cell.getCol());
    redraw_.tileBgs.insert(cell);
    redraw_.element(cell);
}

}  // namespace plumvale
