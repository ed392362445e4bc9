// The board's tiles and what lies on them: tile types, covers, locks, effects and rows.

#include "core/services/VTSystemMessage.h"
#include "editor/canvas/BoardLookups.h"
#include "editor/canvas/CanvasEdits.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/TargetingCfgs.h"

namespace plumvale {
namespace {

using enum TileDirection;
using enum ElementType;

constexpr char kMovableWayMessage[] = "可移动格子的路径，不能被直接设置成普通格子。";

/// The side through which pieces leave a tile of that gravity, and the one through which they come in.
TileDirection outSide(GravityType gravity) {
    // Indexed by the gravity's number from Down to Right, so the order of the sides must follow
    // that of GravityType. Any other gravity gives None, which setTileTypeAt takes as no side to
    // open.
    constexpr TileDirection sides[] = {Down, Left, Up, Right};
    return gravity >= GravityType::Down && gravity <= GravityType::Right ? sides[toInt(gravity)] : None;
}
TileDirection inSide(GravityType gravity) {
    // Each entry is the side opposite to the one in outSide: with gravity Down, pieces come in
    // through Up and leave through Down.
    constexpr TileDirection sides[] = {Up, Right, Down, Left};
    return gravity >= GravityType::Down && gravity <= GravityType::Right ? sides[toInt(gravity)] : None;
}

}  // namespace

// Looks up the value the palette holds for a cover. The 0 for other kinds matters, because
// setTileCoverAt and setTopTileCoverAt treat a value of 0 as clearing.
int CanvasEdits::coverValueOf(CoverType type) const {
    switch (type) {
        case CoverType::Ice: return tools_.coverIceValue;
        case CoverType::Carpet: return tools_.coverCarpetValue;
        case CoverType::Water: return tools_.coverWaterValue;
        case CoverType::Grass: return tools_.coverGrassValue;
        case CoverType::Cloud: return tools_.coverCloudValue;
        default: return 0;
    }
}

// ---- Tile types

bool CanvasEdits::setTileTypeAt(TilePoint cell) {
    // The result is false only when a moving tile's way refuses the cell; a cell off the board, or
    // one that already has the type, counts as done.
    const int row = cell.getRow();
    const int col = cell.getCol();
    // A drag may leave the board; only its cells take tiles.
    if (!level_.isOnBoard(row, col)) return true;
    const auto type = static_cast<TileType>(tools_.selectedTileType);
    EditerTileDataCfg* tile = level_.getEditerTileDataCfg(row, col);
    if (tile && tile->getTileType() == type) return true;

    if (type == TileType::None) {
        if (level_.getMovableTileCfgAt(row, col)) return true;
        removeTileAt(cell);
        redraw_.gravity = true;
        return true;
    }
    // A cell without a playable tile that lies on a moving tile's way must not get ground of its
    // own. The test comes before any change, so a refusal leaves the document as it was.
    if (!tile || !tile->isPlayable()) {
        if (onMovableWay(level_, cell)) {
            VTSystemMessage::create(kMovableWayMessage)->show();
            return false;
        }
    }
    if (!tile) {
        tile = EditerTileDataCfg::create(row, col);
        level_.setTileDataCfg(tile);
        // Later sides win: a tile takes the flow of the last neighbour that runs into it.
        GravityType gravity = GravityType::None;
        // Each pair names a neighbour's side and the gravity that flows from there into this cell.
        // With Down above and Left on the right, the new tile gets Left, because the right side is
        // looked at last. With no feeding neighbour it gets None.
        const std::pair<TileDirection, GravityType> feeds[] = {
            {Up, GravityType::Down}, {Left, GravityType::Right}, {Down, GravityType::Up}, {Right, GravityType::Left}};
        for (const auto& [side, flow] : feeds) {
            const TilePoint from = cell.neighbor(side);
            if (level_.getTileGravityType(from.getRow(), from.getCol()) == flow) gravity = flow;
        }
        tile->setGravityType(gravity);
    }
    if (!level_.getElementDataCfg(row, col)) level_.setElementDataCfg(ElementDataCfg::create(row, col, Item));
    tile->setTileType(type);

    TileDirection side = None;
    if (type == TileType::Exit) {
        deletePortalData(tile->getExitPortalData());
        side = outSide(tile->getGravityType());
    } else if (type == TileType::Entrance) {
        deletePortalData(tile->getEnterPortalData());
        side = inSide(tile->getGravityType());
    }
    if (side != None) {
        // An entrance with gravity Down opens its Up side, so an ordinary wall there is removed
        // and a Pipe stays. An exit loses the wall on its outgoing side whatever its type.
        const TileWallCfg* wall = level_.getTileWallCfg(side, row, col);
        // An entrance may be fed by a pipe.
        if (!(type == TileType::Entrance && wall && wall->getWallType() == WallType::Pipe)) removeWall(side, cell);
    }
    redraw_.tileBgs.insert(cell);
    redraw_.features.insert(cell);
    redraw_.element(cell);
    redraw_.gravity = true;
    return true;
}

// Takes a tile away with what depends on it. dropTile has to run before removeCoveringAreas, whose
// validity checks must see the board without this tile. The steps after the first block run even
// if there was no tile.
void CanvasEdits::removeTileAt(TilePoint cell) {
    const int row = cell.getRow();
    const int col = cell.getCol();
    if (dropTile(cell)) {
        resetElementDataCfg(row, col);
        for (TileDirection side : {Down, Up, Left, Right}) {
            const TilePoint next = cell.neighbor(side);
            const TileDataCfg* neighbour = level_.getTileDataCfgAt(next.getRow(), next.getCol());
            // A wall is shared with the cell on its other side, so it stays while that neighbour
            // is a playable, fixed tile. It goes if the neighbour is absent, not playable or part
            // of a moving tile.
            if (!neighbour || !neighbour->isPlayable() || level_.getMovableTileCfgAt(next.getRow(), next.getCol())) {
                removeWall(side, cell);
            }
        }
    }
    removePopsicleAt(cell);
    removeCoveringAreas(cell, false);
    if (onAnimalPath(level_, cell)) removeAnimalPathDataCfg();
    removeConveyorAt(cell);
    redraw_.tileBgs.insert(cell);
    redraw_.features.insert(cell);
    redraw_.covers.insert(cell);
    redraw_.topCovers.insert(cell);
    redraw_.portals = true;
}

// The portals are deleted while the tile record still exists to name them. Without a tile the
// result is false, and the callers then leave the element and the walls alone.
bool CanvasEdits::dropTile(TilePoint cell) {
    const TileDataCfg* tile = level_.getTileDataCfgAt(cell.getRow(), cell.getCol());
    if (!tile) return false;
    deletePortalData(tile->getEnterPortalData());
    deletePortalData(tile->getExitPortalData());
    level_.removeTileDataCfg(cell.getRow(), cell.getCol());
    return true;
}

// Louvers over the cell go at once, blankets if they are no longer valid or if always is set, and
// tarps and coffers only if no longer valid. Call it after the tile is removed, or the checks
// would still count that tile.
void CanvasEdits::removeCoveringAreas(TilePoint cell, bool always) {
    const int row = cell.getRow();
    const int col = cell.getCol();
    if (const LouversDataCfg* louvers = level_.getLouversDataCfg(row, col)) {
        // The cells to redraw are noted before each removal, while the record they are read from
        // is still in the level.
        redraw_.louvers.insert(louvers->getTilePoint());
        level_.removeLouversDataCfg(louvers);
    }
    if (const BlanketDataCfg* blanket = level_.getBlanketDataCfg(row, col);
        blanket && (always || !level_.checkBlanketDataValid(blanket))) {
        redraw_.blankets.insert(blanket->getTilePoint());
        level_.removeBlanketDataCfg(blanket);
    }
    if (const TarpDataCfg* tarp = level_.getTarpDataCfg(row, col); tarp && !level_.checkTarpDataValid(tarp)) {
        for (const auto& [key, point] : tarp->getTilePoints()) redraw_.tarps.insert(point);
        level_.removeTarpDataCfg(tarp);
    }
    if (const CofferDataCfg* coffer = level_.getCofferDataCfg(row, col);
        coffer && !level_.checkCofferDataValid(coffer)) {
        for (const auto& [key, point] : coffer->getTilePoints()) redraw_.coffers.insert(point);
        level_.removeCofferDataCfg(coffer);
    }
}

// ---- Covers

void CanvasEdits::setTileCoverAt(int row, int col, CoverType type, int value) {
    // None and a value of 0 both end as a full clear, so this method stores no type without a
    // value and no value without a type. Cells of moving tiles and cells without playable ground
    // refuse setting and clearing alike.
    TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
    if (level_.getMovableTileCfgAt(row, col) || !tile || !tile->isPlayable()) return;
    if (type != CoverType::None && value != 0) {
        if (type == CoverType::Cloud) return;
        if (const ElementDataCfg* element = level_.getElementDataCfg(row, col)) {
            const ElementType kind = element->getElementType();
            // The kinds in the first list refuse each cover handled here; crates, grape jam,
            // cherries and the two grass locks refuse water alone. So ice passes this test on a
            // crate and water does not.
            const bool refusesAny = isOneOf(kind, {Animal, Chest, ItemSpawner, BubbleSpawner, Vacuum, MagicOrb});
            const bool refusesWater = isOneOf(kind, {Crate, GrapeJam, Cherry}) ||
                                      element->getLockedType() == LockedType::ToughGrass ||
                                      element->getLockedType() == LockedType::Grass;
            if (refusesAny || (type == CoverType::Water && refusesWater)) return;
        }
        if (onConveyor(level_, {row, col}) || onAnimalPath(level_, {row, col})) return;
    } else {
        type = CoverType::None;
        value = 0;
    }
    tile->setTileCover(type, value);
    redraw_.covers.insert({row, col});
}

void CanvasEdits::setTopTileCoverAt(int row, int col, CoverType type, int value) {
    TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
    if (!tile || !tile->isPlayable()) return;
    if (type != CoverType::None && value != 0) {
        // Only clouds can be set in the top layer, but a clear is accepted for any type, since it
        // arrives as None or 0.
        if (type != CoverType::Cloud) return;
        if (const ElementDataCfg* element = level_.getElementDataCfg(row, col)) {
            if (isOneOf(element->getElementType(), {Animal, Chest, Bowknot, Spool, Birdhouse, Popper}) ||
                element->getTileAreaVector().size() > 1) {
                return;
            }
        }
        tile->setTopTileCover(CoverType::Cloud, value);
    } else {
        tile->setTopTileCover(CoverType::None, 0);
    }
    redraw_.topCovers.insert({row, col});
}

// Offers the chosen cover to each cell of the board, and the setters pass over the cells that
// refuse it. A palette value of 0 turns the run into a clearing.
void CanvasEdits::autoAddCover() {
    const auto type = static_cast<CoverType>(tools_.selectedCoverType);
    if (type == CoverType::None) return;
    const int value = coverValueOf(type);
    for (int row = 0; row < level_.getTileMapHeight(); ++row) {
        for (int col = 0; col < level_.getTileMapWidth(); ++col) {
            if (type == CoverType::Cloud) {
                setTopTileCoverAt(row, col, type, value);
            } else {
                setTileCoverAt(row, col, type, value);
            }
        }
    }
}

// Writes to the tiles directly instead of through the setters, so playable cells of moving tiles
// are cleared as well, which setTileCoverAt would leave.
void CanvasEdits::autoClearCover() {
    const bool clouds = static_cast<CoverType>(tools_.selectedCoverType) == CoverType::Cloud;
    for (int row = 0; row < level_.getTileMapHeight(); ++row) {
        for (int col = 0; col < level_.getTileMapWidth(); ++col) {
            TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
            if (!tile || !tile->isPlayable()) continue;
            if (clouds) {
                tile->setTopTileCover(CoverType::None, 0);
                redraw_.topCovers.insert({row, col});
            } else {
                tile->setTileCover(CoverType::None, 0);
                redraw_.covers.insert({row, col});
            }
        }
    }
}

// ---- Locks and effects

void CanvasEdits::setLockedTypeAt(TilePoint cell) {
    const int row = cell.getRow();
    const int col = cell.getCol();
    TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
    ElementDataCfg* element = level_.getElementDataCfg(row, col);
    if (!tile || !tile->isPlayable() || !element) return;
    if (element->getElementType() == Spool || element->getLockedType() == LockedType::Thread) return;
    // A cherry becomes a plain Item with its colour unset and value 0 before the lock is applied,
    // whichever lock is chosen.
    if (element->getElementType() == Cherry) {
        element->setElementType(Item);
        element->setColorValue(ColorValue::Unset);
        element->setElementValue(0);
    }
    const auto lock = static_cast<LockedType>(tools_.selectedLockType);
    // Water and the grass locks exclude each other. setTileCoverAt refuses water under such a
    // lock; here the lock wins and the water goes.
    if ((lock == LockedType::ToughGrass || lock == LockedType::Grass) && tile->getTileCoverType() == CoverType::Water) {
        tile->setTileCover(CoverType::None, 0);
        redraw_.covers.insert(cell);
    }
    // A cover bubble can stay with no lock, either chain or Ufo; the other locks take it off.
    if (lock != LockedType::None && lock != LockedType::Chain && lock != LockedType::CrossChain &&
        lock != LockedType::Ufo) {
        element->setCoverBubble(false);
    }
    int value = 0;
    switch (lock) {
        case LockedType::Chain: value = tools_.chainValue1; break;
        case LockedType::ToughGrass: value = tools_.iceboundValue; break;
        case LockedType::Grass: value = tools_.jellyValue; break;
        case LockedType::Ice: value = tools_.lockedIceValue; break;
        case LockedType::CrossChain: value = tools_.chainValue2; break;
        case LockedType::Ufo: value = tools_.ufoValue; break;
        default: break;
    }
    element->setLocked(lock, value);
    redraw_.element(element->getTilePoint());
}

void CanvasEdits::setEffectTypeAt(TilePoint cell) {
    const TileDataCfg* tile = level_.getTileDataCfgAt(cell.getRow(), cell.getCol());
    ElementDataCfg* element = level_.getElementDataCfg(cell.getRow(), cell.getCol());
    // Effects go only on an Item on playable ground whose colour is not None; other cells are left
    // unchanged.
    if (!tile || !tile->isPlayable() || !element || element->getElementType() != Item ||
        element->getColorValue() == ColorValue::None) {
        return;
    }
    element->setEffectType(static_cast<EffectType>(tools_.selectedEffectType));
    redraw_.element(cell);
}

// ---- Rows

void CanvasEdits::addRow() {
    // Rows count from 0, so the old height is the new row's index: a board of 9 rows gains row 9.
    // The height is raised first so that the new cells lie on the board.
    const int row = level_.getTileMapHeight();
    level_.setTileMapHeight(row + 1);
    for (int col = 0; col < level_.getTileMapWidth(); ++col) {
        level_.setTileDataCfg(EditerTileDataCfg::create(row, col));
        level_.setElementDataCfg(ElementDataCfg::create(row, col, Item));
    }
    redraw_.all = true;
}

bool CanvasEdits::deleteRow() {
    // Only rows beyond kMaxTileHeight can be deleted; at that height or below the board stays as
    // it is.
    if (level_.getTileMapHeight() <= kMaxTileHeight) return false;
    // The last row's cells are cleared while the height still includes them. The height drops at
    // the very end, after the records that touch the row have been dealt with.
    const int row = level_.getTileMapHeight() - 1;
    for (int col = 0; col < level_.getTileMapWidth(); ++col) clearRowCell({row, col});

    const auto inRow = [row](TilePoint cell) { return cell.getRow() == row; };
    // What runs through the row goes with it, as when one of its cells loses its tile.
    for (const ConveyorDataCfg* belt :
         std::vector(level_.getConveyorDataCfgs().begin(), level_.getConveyorDataCfgs().end())) {
        // The belts were copied to a vector first, because removing one changes the collection it
        // came from.
        if (std::ranges::any_of(belt->getAllTilePoints(), inRow)) level_.removeConveyorDataCfg(belt);
    }
    for (const MovableTileCfg* tile : level_.getMovableTileCfgs().records()) {
        if (std::ranges::any_of(tile->getAllTilePoints(), inRow)) level_.removeMovableTileCfg(tile);
    }
    if (const AnimalPathDataCfg* path = level_.getAnimalPathDataCfg();
        path && std::ranges::any_of(path->getAllTilePoints(), inRow)) {
        removeAnimalPathDataCfg();
    }
    // Targets in the row would be saved off the board.
    for (int col = 0; col < level_.getTileMapWidth(); ++col) {
        const TilePoint cell(row, col);
        level_.deletePaintDefaultTargetPoint(cell);
        level_.deletePopperDefaultTargetPoint(cell);
        level_.deleteUfoUnreachablePoint(cell);
        for (ElementDataCfg* element : level_.getElementDataCfgs()) {
            // An element of another kind gives null in these casts and is passed over. A drink
            // spawner has the cell taken from each of its lists, numbered 0 to kListCount - 1.
            if (auto* targeting = dynamic_cast<TargetingDataCfg*>(element)) targeting->deleteTargetPoint(cell);
            if (auto* spawn = dynamic_cast<DrinkSpawnDataCfg*>(element)) {
                for (int list = 0; list < DrinkTargets::kListCount; ++list) spawn->deleteTargetPoint(cell, list);
            }
        }
    }
    level_.setTileMapHeight(row);
    redraw_.all = true;
    return true;
}

// Does for a vanishing row what removeTileAt does for one cell, but leaves belts and the animal
// path to deleteRow. It passes true for always, so a blanket reaching into the row goes even if it
// would still be valid.
void CanvasEdits::clearRowCell(TilePoint cell) {
    const int row = cell.getRow();
    const int col = cell.getCol();
    if (dropTile(cell)) {
        clearElementDataCfg(row, col);
        const TileDataCfg* above = level_.getTileDataCfgAt(row - 1, col);
        // The wall above stays as the bottom wall of the row above while that has a tile.
        if (!above || !above->isPlayable()) level_.removeTileWallCfg(Up, row, col);
        for (TileDirection side : {Left, Right, Down}) level_.removeTileWallCfg(side, row, col);
    }
    removePopsicleAt(cell);
    removeCoveringAreas(cell, true);
}

// Marks the ground and feature of each entrance for redrawing and changes nothing in the document.
void CanvasEdits::redrawEntrances() {
    for (int row = 0; row < level_.getTileMapHeight(); ++row) {
        for (int col = 0; col < level_.getTileMapWidth(); ++col) {
            const TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
            if (!tile || tile->getTileType() != TileType::Entrance) continue;
            redraw_.tileBgs.emplace(row, col);
            redraw_.features.emplace(row, col);
        }
    }
}

}  // namespace plumvale
