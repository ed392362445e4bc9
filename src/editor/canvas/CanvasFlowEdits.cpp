// How pieces flow: gravity, walls, portals and the animal's path, and what stands in their way.

#include "editor/canvas/BoardLookups.h"
#include "editor/canvas/CanvasEdits.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/PathElementCfgs.h"

namespace plumvale {
namespace {

using enum TileDirection;
using enum ElementType;

/// The side of `to` that faces `from`, for two cells side by side.
TileDirection sideFacing(TilePoint to, TilePoint from) {
    // For to (2, 3) and from (2, 2) this gives Left. Cells that are not neighbours still get an
    // answer, so callers must pass adjoining ones.
    if (from.getRow() == to.getRow()) return from.getCol() < to.getCol() ? Left : Right;
    return from.getRow() < to.getRow() ? Up : Down;
}

// The side of a cell where pieces leave it (downstream) or come in: with Down they leave by Down
// and enter by Up. Both tables are indexed by the gravity's number and depend on the order of
// GravityType.
TileDirection sideAlong(GravityType gravity, bool downstream) {
    constexpr TileDirection out[] = {Down, Left, Up, Right};
    constexpr TileDirection in[] = {Up, Right, Down, Left};
    // This keeps the index inside the tables; removeWall ignores the None returned here.
    if (gravity < GravityType::Down || gravity > GravityType::Right) return None;
    return (downstream ? out : in)[toInt(gravity)];
}

}  // namespace

void CanvasEdits::setGravityTypeAt(TilePoint cell) {
    EditerTileDataCfg* tile = level_.getEditerTileDataCfg(cell.getRow(), cell.getCol());
    if (!tile || !tile->isPlayable()) return;
    const auto gravity = static_cast<GravityType>(tools_.selectedGravityType);
    tile->setGravityType(gravity);
    if (tools_.autoGravityFlag && gravity != GravityType::None) {
        // The walk goes on from cell to cell in the chosen direction and stops at the first one
        // without a playable tile, so gravity does not jump over a gap.
        for (TilePoint next = cell.neighbor(gravity, Down);; next = next.neighbor(gravity, Down)) {
            EditerTileDataCfg* ahead = level_.getEditerTileDataCfg(next.getRow(), next.getCol());
            if (!ahead || !ahead->isPlayable()) break;
            ahead->setGravityType(gravity);
        }
    }
    redraw_.features.insert(cell);
    redraw_.gravity = true;
}

void CanvasEdits::setWallAt(TilePoint cell) {
    const auto side = static_cast<TileDirection>(tools_.wallDirection);
    if (level_.setTileWallCfg(side, cell.getRow(), cell.getCol(), static_cast<WallType>(tools_.wallType),
                              static_cast<WallValue>(tools_.wallValue))) {
        redraw_.wall(side, cell);
    }
}

void CanvasEdits::removeWall(TileDirection side, TilePoint cell) {
    // Cells without gravity arrive here with None through sideAlong, and have no side to open.
    if (side == None) return;
    level_.removeTileWallCfg(side, cell.getRow(), cell.getCol());
    redraw_.wall(side, cell);
}

void CanvasEdits::deletePortalData(PortalData* portal) {
    if (!portal) return;
    // The portal's points are read after the level has dropped it, so this reference must last to
    // the end of the method.
    Retained<PortalData> held = portal;
    // Both tiles point at the portal, the entry by its exit link and the exit by its enter link. A
    // link left behind would make createPortal refuse the cell.
    if (TileDataCfg* entry = level_.getTileDataCfgAt(portal->getEnterRow(), portal->getEnterCol())) {
        entry->setExitPortalData(nullptr);
    }
    if (TileDataCfg* exit = level_.getTileDataCfgAt(portal->getExitPoint().getRow(), portal->getExitPoint().getCol())) {
        exit->setEnterPortalData(nullptr);
    }
    level_.removePortalDataCfg(portal);
    redraw_.features.insert(portal->getEnterPoint());
    redraw_.features.insert(portal->getExitPoint());
    redraw_.portals = true;
}

bool CanvasEdits::createPortal(TilePoint start, TilePoint end) {
    TileDataCfg* from = level_.getTileDataCfgAt(start.getRow(), start.getCol());
    TileDataCfg* to = level_.getTileDataCfgAt(end.getRow(), end.getCol());
    // A tile may be the start of one portal and the end of one. The end must be playable and not
    // an entrance; the start only needs a tile.
    if (start == end || !from || !to || !to->isPlayable() || to->getTileType() == TileType::Entrance ||
        to->getEnterPortalData() || from->getExitPortalData()) {
        return false;
    }
    PortalData* portal = TileDataCfg::linkByPortal(from, to);
    if (!portal) return false;
    level_.addPortalDataCfg(portal);
    redraw_.features.insert(start);
    redraw_.features.insert(end);
    redraw_.portals = true;
    // Opens the side by which pieces leave the start and the side by which they enter the end:
    // with gravity Down on both, the wall below the start and the wall above the end go.
    removeWall(sideAlong(from->getGravityType(), true), start);
    removeWall(sideAlong(to->getGravityType(), false), end);
    return true;
}

void CanvasEdits::removeAnimalPathDataCfg() {
    const AnimalPathDataCfg* path = level_.getAnimalPathDataCfg();
    if (!path) return;
    const TilePoints corners = path->getTilePoints();
    if (!corners.empty()) {
        // The two ends hold the animal and the chest, which setElementTypeAt refuses to replace,
        // so they are reset directly.
        resetElementDataCfg(corners.front().getRow(), corners.front().getCol());
        resetElementDataCfg(corners.back().getRow(), corners.back().getCol());
    }
    level_.setAnimalPathDataCfg(nullptr);
    redraw_.animalPath = true;
}

bool CanvasEdits::addAnimalPath(const TilePoints& corners) {
    // Noted before the checks, so the path is drawn again even when the new one is refused.
    redraw_.animalPath = true;
    if (corners.size() < 2) return false;
    Retained<AnimalPathDataCfg> path = AnimalPathDataCfg::createWithPoints(corners);
    if (!path || !level_.checkAnimalPathDataCfgValid(path)) return false;
    const TilePoint first = corners.front();
    const TilePoint last = corners.back();
    // Both ends are checked before the first change, so a refusal here leaves the level untouched.
    for (TilePoint end : {first, last}) {
        if (!isPlayable(end.getRow(), end.getCol())) return false;
    }

    // The way is cleared before the ends are placed, so that an end on a larger element holds the animal or the chest.
    const TilePoints cells = path->getAllTilePoints();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TilePoint cell = cells[i];
        removePopsicleAt(cell);
        if (TileDataCfg* tile = level_.getTileDataCfgAt(cell.getRow(), cell.getCol()); tile && tile->hasTileCover()) {
            tile->setTileCover(CoverType::None, 0);
            redraw_.covers.insert(cell);
        }
        if (const ElementDataCfg* element = level_.getElementDataCfg(cell.getRow(), cell.getCol())) {
            const bool large = element->getTileAreaVector().size() > 1;
            const bool blocks = isOneOf(element->getElementType(),
                                        {ItemSpawner, FireBalloon, Bowknot, Plane, BubbleSpawner, Vacuum, FlowerBud,
                                         Flower, Spool, CrackerBox, MagicOrb, Birdhouse, Popper, SmallFishBox});
            // Larger elements go unless they are a hose, which may lie across the way; single
            // cells go only if their kind is in the list. Resetting a larger element puts plain
            // pieces in its other cells, so later path cells under it find nothing left to clear.
            if ((large && element->getElementType() != Hose) || (!large && blocks)) {
                resetElementDataCfg(cell.getRow(), cell.getCol());
            }
        }
        // The wall between this cell and the one before it: from (1, 1) to (1, 2) it is the Left
        // side of (1, 2). The first cell has none before it.
        if (i > 0) removeWall(sideFacing(cell, cells[i - 1]), cell);
    }
    setElementTypeAt(first, Animal);
    setElementTypeAt(last, Chest);
    // The path is stored after the ends are placed, so the test in setElementTypeAt against the
    // document's path does not meet this one yet.
    level_.setAnimalPathDataCfg(path);
    return true;
}

void CanvasEdits::setBubbleAt(TilePoint cell) {
    ElementDataCfg* element = level_.getElementDataCfg(cell.getRow(), cell.getCol());
    if (!isPlayable(cell.getRow(), cell.getCol()) || !element || element->isCoverBubble()) return;
    const LockedType lock = element->getLockedType();
    // Only a coloured item, paw or windmill takes a bubble, without a rainbow or colouring effect,
    // and with no lock or one of the five listed below. Otherwise nothing changes and nothing is
    // noted.
    const bool piece = isOneOf(element->getElementType(), {Item, Paw, Windmill});
    const bool effectAllows =
        element->getEffectType() != EffectType::Rainbow && element->getEffectType() != EffectType::Coloring;
    const bool lockAllows = lock == LockedType::None || lock == LockedType::Chain || lock == LockedType::CrossChain ||
                            lock == LockedType::Ufo || lock == LockedType::Thread;
    if (!piece || !effectAllows || element->getColorValue() == ColorValue::None || !lockAllows) return;
    element->setCoverBubble(true);
    redraw_.element(element->getTilePoint());
}

void CanvasEdits::clearBubbleAt(TilePoint cell) {
    ElementDataCfg* element = level_.getElementDataCfg(cell.getRow(), cell.getCol());
    if (!element || !element->isCoverBubble()) return;
    element->setCoverBubble(false);
    redraw_.element(element->getTilePoint());
}

void CanvasEdits::removePopsicleAt(TilePoint cell) {
    PopsicleData* popsicle = level_.getPopsicleDataAt(cell.getRow(), cell.getCol());
    if (!popsicle) return;
    // The point is read before the removal, after which the pointer may no longer be valid. It is
    // the popsicle's own point, which need not be the cell asked for.
    redraw_.popsicles.insert(popsicle->getTilePoint());
    level_.removePopsicleDataAt(popsicle);
}

bool CanvasEdits::removeConveyorAt(TilePoint cell) {
    for (const ConveyorDataCfg* belt : level_.getConveyorDataCfgs()) {
        for (TilePoint point : belt->getAllTilePoints()) {
            if (point != cell) continue;
            level_.removeConveyorDataCfg(belt);
            redraw_.conveyors = true;
            // Removal changes the list being walked, so the loop must not go on after it.
            return true;
        }
    }
    return false;
}

void CanvasEdits::addConveyor(const TilePoints& corners) {
    if (corners.size() < 2) return;
    ConveyorDataCfg* belt = ConveyorDataCfg::createWithPoints(corners);
    if (!belt) return;
    level_.addConveyorDataCfg(belt);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const TilePoint from = corners[i - 1];
        const TilePoint to = corners[i];
        if (from.getRow() == to.getRow()) {
            // A wall between two cells is named by the Right side of the left one. From (2, 5) to
            // (2, 2) the columns 2, 3 and 4 are opened, the same as in the other direction; column
            // 5 is left out because its right side lies beyond the stretch.
            for (int col = std::min(from.getCol(), to.getCol()); col < std::max(from.getCol(), to.getCol()); ++col) {
                removeWall(Right, {from.getRow(), col});
            }
        } else if (from.getCol() == to.getCol()) {
            for (int row = std::min(from.getRow(), to.getRow()); row < std::max(from.getRow(), to.getRow()); ++row) {
                removeWall(Down, {row, from.getCol()});
            }
        }
    }
    for (TilePoint cell : belt->getAllTilePoints()) {
        removePopsicleAt(cell);
        if (TileDataCfg* tile = level_.getTileDataCfgAt(cell.getRow(), cell.getCol())) {
            tile->setTileCover(CoverType::None, 0);
            redraw_.covers.insert(cell);
        }
        const ElementDataCfg* element = level_.getElementDataCfg(cell.getRow(), cell.getCol());
        // A spool on the way is removed whole, which frees the pieces it holds; a held piece stays
        // and only loses its thread.
        if (element && element->getElementType() == Spool) {
            resetElementDataCfg(cell.getRow(), cell.getCol());
        } else if (element && element->getLockedType() == LockedType::Thread) {
            clearSpoolLock(cell.getRow(), cell.getCol());
        }
    }
    redraw_.conveyors = true;
}

void CanvasEdits::addMovableTile(int speed, const TilePoints& corners) {
    if (corners.empty()) return;
    level_.addMovableTileCfg(MovableTileCfg::createWithCfg(speed, corners));
    const TilePoint start = corners.front();
    // The start gets a new tile and a plain piece in place of what the level had there; the other
    // corners serve only as the moving tile's way.
    level_.setTileDataCfg(EditerTileDataCfg::create(start.getRow(), start.getCol()));
    level_.setElementDataCfg(ElementDataCfg::create(start.getRow(), start.getCol(), Item));
    redraw_.tileBgs.insert(start);
    redraw_.features.insert(start);
    redraw_.element(start);
    redraw_.movableTiles.insert(start);
    redraw_.gravity = true;
}

// Stores a soda or another path element on its cells. A path of fewer than two corners is refused
// before the level changes.
bool CanvasEdits::addPathElement(PathElementCfg* path) {
    if (!path || path->getTilePoints().size() < 2) return false;
    auto* soda = dynamic_cast<SodaDataCfg*>(path);
    if (soda) {
        // A soda flows along its way, so no wall may stand between two of its cells.
        const TilePoints& corners = path->getTilePoints();
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const TilePoint a = corners[i - 1];
            const TilePoint b = corners[i];
            if (a.getRow() == b.getRow()) {
                // Opens the steps between two corners on one row, smaller column first, so either
                // direction works; the branch below does the same for a column.
                for (int col = std::min(a.getCol(), b.getCol()); col < std::max(a.getCol(), b.getCol()); ++col) {
                    removeWall(Right, {a.getRow(), col});
                }
            } else if (a.getCol() == b.getCol()) {
                for (int row = std::min(a.getRow(), b.getRow()); row < std::max(a.getRow(), b.getRow()); ++row) {
                    removeWall(Down, {row, a.getCol()});
                }
            }
        }
    }
    for (const TilePoint cell : path->getAllTilePoints()) {
        if (TileDataCfg* tile = level_.getTileDataCfgAt(cell.getRow(), cell.getCol());
            tile && tile->hasTopTileCover()) {
            tile->setTopTileCover(CoverType::None, 0);
            redraw_.topCovers.insert(cell);
        }
        // Clearing a larger element leaves plain pieces in its other cells, and those on the path
        // are removed when the loop reaches them. The path element must therefore be stored after
        // the whole loop.
        clearElementDataCfg(cell.getRow(), cell.getCol());
        redraw_.element(cell);
    }
    // Colours are set up before the soda enters the level, so it is stored complete.
    if (soda) soda->initSodaColors();
    level_.setElementDataCfg(path);
    redraw_.element(path->getTilePoint());
    return true;
}

}  // namespace plumvale
