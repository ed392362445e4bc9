/*
 * Places, changes and removes the elements of board cells in the level, and notes in redraw_ what
 * the board must draw again. setElementTypeAt checks the cell against the kind's row, clears
 * covers, then either changes the element in place or makes a new one and swaps it in. Removal
 * runs through clearElementDataCfg, which first undoes ties to other elements (bowknot links,
 * plane and shelf priorities, spool holds) while the element is still in the level. The cell it is
 * called on stays empty, so callers follow it with a new element, as resetElementDataCfg does.
 */
#include "editor/canvas/BoardLookups.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/ElementKindRows.h"
#include "editor/canvas/PaletteIcons.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/CountingCfgs.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/TargetingCfgs.h"

namespace plumvale {
namespace {

/// The eight cells around one, row by row from the top left.
std::vector<TilePoint> neighboursOf(int row, int col) {
    // Cells off the board are included: around (0, 0) the first is (-1, -1). Callers must test
    // what the level returns for each.
    std::vector<TilePoint> around;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr != 0 || dc != 0) around.emplace_back(row + dr, col + dc);
        }
    }
    return around;
}

}  // namespace

void CanvasEdits::setElementTypeAt(TilePoint cell, ElementType kind) {
    const int row = cell.getRow();
    const int col = cell.getCol();
    TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
    if (!tile || !tile->isPlayable()) return;
    ElementDataCfg* current = level_.getElementDataCfg(row, col);
    // The animal and the chest are the ends of the animal's path, so a tool cannot overwrite them
    // here; removeAnimalPathDataCfg resets their cells together with the path.
    if (current &&
        (current->getElementType() == ElementType::Animal || current->getElementType() == ElementType::Chest)) {
        return;
    }
    const ElementKindRow* rule = kindRowOf(kind);
    if (!rule) return;
    // On the animal's path, an offPath kind is refused on any cell, and every kind is refused
    // where the present element covers more than one cell.
    const bool large = current && current->getTileAreaVector().size() > 1;
    if ((rule->offPath || large) && onAnimalPath(level_, cell)) return;
    if ((kind == ElementType::Birdhouse || kind == ElementType::Popper) &&
        (tile->getTopTileCoverType() == CoverType::Cloud || level_.getLouversDataCfg(row, col))) {
        return;
    }

    // The clears come before the choice between changing and replacing, so they also apply when
    // the element is only changed in place.
    if (rule->clears & ElementKindRow::kCoverAndPopsicle) {
        tile->setTileCover(CoverType::None, 0);
        redraw_.covers.insert(cell);
        removePopsicleAt(cell);
    }
    if (rule->clears & ElementKindRow::kTopCover) {
        tile->setTopTileCover(CoverType::None, 0);
        redraw_.topCovers.insert(cell);
    }
    if ((rule->clears & ElementKindRow::kWaterCover) && tile->getTileCoverType() == CoverType::Water) {
        tile->setTileCover(CoverType::None, 0);
        redraw_.covers.insert(cell);
    }

    if (kind == ElementType::Plane) return placePlane(cell);
    if (kind == ElementType::DrinkSpawner) return createNewDrinkSpawnData(row, col);
    if (!rule->make) return;
    if (current && rule->inPlace && rule->inPlace(*current, tools_)) {
        if (kind == ElementType::Item && current->getColorValue() == ColorValue::None) {
            // The thread must be cut while the lock still reads Thread: clearSpoolLock returns at
            // once for other locks, and the spool would keep its link to this cell.
            clearSpoolLock(row, col);
            current->setEffectType(EffectType::None);
            current->setCoverBubble(false);
            current->setLocked(LockedType::None, 0);
        }
        // The cell touched may be any part of a larger element, so the note goes to the element's
        // own point.
        redraw_.element(current->getTilePoint());
        return;
    }
    // A spool's hold is not a lock to pass on: the new element is tied to no spool.
    LockedType lock = current ? current->getLockedType() : LockedType::None;
    // Type and value are read now because clearElementDataCfg below takes away the element that
    // holds them.
    const int lockValue = current ? current->getLockedValue() : 0;
    if (lock == LockedType::Thread) lock = LockedType::None;

    // The new element is made before the old one is cleared, so the old one stays when nothing
    // could be made.
    Retained<ElementDataCfg> made = rule->make(row, col, tools_, level_);
    if (!made) return;
    clearElementDataCfg(row, col);
    if (rule->keepsLock && lock != LockedType::None) made->setLocked(lock, lockValue);
    if (kind == ElementType::Pinata && tools_.pinataUseDefault && pinataDefaults_) {
        if (auto* pinata = dynamic_cast<TargetingDataCfg*>(made.get())) {
            for (TilePoint target : *pinataDefaults_) pinata->addTargetPoint(target);
        }
    }
    level_.setElementDataCfg(made);
    redraw_.element(cell);
}

void CanvasEdits::placePlane(TilePoint cell) {
    const int row = cell.getRow();
    const int col = cell.getCol();
    ElementDataCfg* current = level_.getElementDataCfg(row, col);
    const auto color = static_cast<ColorValue>(tools_.planeColor);
    const bool isPlane = current && current->getElementType() == ElementType::Plane;
    if (color == ColorValue::None) {
        // With no colour chosen the plane tool works as an eraser, and it touches planes only.
        if (isPlane) resetElementDataCfg(row, col);
        return;
    }
    // A plane of the same colour keeps its priority; only its direction and count change.
    if (isPlane && current->getColorValue() == color) {
        current->setDirectionType(static_cast<DirectionType>(tools_.planeDirection));
        if (auto* plane = dynamic_cast<PlaneDataCfg*>(current)) plane->setTargetCount(tools_.planeCollectCount);
        redraw_.element(cell);
        return;
    }
    // Priorities count from 1 within each colour: with planes 1 and 2 of this colour the new one
    // gets 3, and the first of a colour gets 1. If a plane of another colour stands here, clearing
    // it renumbers only that other colour, so this result stays right.
    int highest = 0;
    for (const ElementDataCfg* plane : level_.getElementDataCfgs(ElementType::Plane)) {
        if (plane->getColorValue() == color) highest = std::max(highest, plane->getPriority());
    }
    Retained<PlaneDataCfg> plane = PlaneDataCfg::create(
        row, col, color, static_cast<DirectionType>(tools_.planeDirection), tools_.planeCollectCount, highest + 1);
    clearElementDataCfg(row, col);
    level_.setElementDataCfg(plane);
    redraw_.element(cell);
}

void CanvasEdits::createNewDrinkSpawnData(int row, int col) {
    ElementDataCfg* current = level_.getElementDataCfg(row, col);
    // A tap on any cell of a spawn already there only changes its count. The cast gives null for
    // an empty cell as well as for another kind, and both go on to a new spawn.
    if (auto* spawn = dynamic_cast<DrinkSpawnDataCfg*>(current)) {
        spawn->setDrinkCount(tools_.drinkSpawnCount);
        redraw_.element(spawn->getTilePoint());
        return;
    }
    Retained<ElementDataCfg> made = createKindCfg(row, col, ElementType::DrinkSpawner);
    auto* spawn = dynamic_cast<DrinkSpawnDataCfg*>(made.get());
    if (!spawn) return;
    spawn->setDrinkCount(tools_.drinkSpawnCount);
    // The check comes before the first clear, so a refused spawn leaves the board as it was.
    if (!level_.checkDrinkSpawnDataCfgValid(spawn)) return;
    // If one larger element lies under both cells, clearing the first puts a plain piece in the
    // second, which the next turn of the loop removes.
    for (TilePoint cell : spawn->getTileAreaVector()) clearElementDataCfg(cell.getRow(), cell.getCol());
    level_.setElementDataCfg(spawn);
    redraw_.element({row, col});
    // Its two cells are one: no wall between them.
    removeWall(TileDirection::Down, {row, col});
}

bool CanvasEdits::isPlayable(int row, int col) const {
    const TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
    return tile && tile->isPlayable();
}

void CanvasEdits::clearElementDataCfg(int row, int col) {
    // Holding a reference keeps the element alive after the level drops it, since its point is
    // still read below.
    Retained<ElementDataCfg> element = level_.getElementDataCfg(row, col);
    if (!element) return;
    // Each of these steps looks up other elements through this one's links, colour or priority, so
    // they run before the element leaves the level.
    switch (element->getElementType()) {
        case ElementType::Bowknot: unlinkBowknot(*element); break;
        case ElementType::Plane: renumberPlanes(*element); break;
        case ElementType::Spool: releaseSpool(*element); break;
        case ElementType::ChemicalShelf: removeShelf(*element); break;
        default:
            if (element->getLockedType() == LockedType::Thread) clearSpoolLock(element->getRow(), element->getCol());
            break;
    }
    const TilePoints cells = element->getTileAreaVector();
    level_.removeElementDataCfg(element);
    redraw_.element({row, col});
    redraw_.element(element->getTilePoint());
    for (TilePoint cell : cells) {
        // For an element over (3, 4) to (4, 5) cleared at (4, 5), the cells (3, 4), (3, 5) and (4,
        // 4) get plain pieces and (4, 5) stays empty.
        if (cell == TilePoint(row, col)) continue;
        level_.setElementDataCfg(ElementDataCfg::create(cell.getRow(), cell.getCol(), ElementType::Item));
        redraw_.element(cell);
    }
}

void CanvasEdits::resetElementDataCfg(int row, int col) {
    clearElementDataCfg(row, col);
    level_.setElementDataCfg(ElementDataCfg::create(row, col, ElementType::Item));
    redraw_.element({row, col});
}

void CanvasEdits::unlinkBowknot(const ElementDataCfg& bowknot) {
    // Links are stored on both bowknots. The one being removed takes its own list with it, so only
    // the neighbours that name this cell need changing.
    for (TilePoint cell : neighboursOf(bowknot.getRow(), bowknot.getCol())) {
        ElementDataCfg* other = level_.getElementDataCfg(cell.getRow(), cell.getCol());
        if (!other || other->getElementType() != ElementType::Bowknot ||
            !other->containLinkedTilePoint(bowknot.getRow(), bowknot.getCol())) {
            continue;
        }
        other->removeLinkedTilePoint(bowknot.getRow(), bowknot.getCol());
        redraw_.bowknotLines.insert(other->getTilePoint());
    }
    redraw_.bowknotLines.insert(bowknot.getTilePoint());
}

void CanvasEdits::renumberPlanes(const ElementDataCfg& plane) {
    // Closes the gap in the colour's numbering: removing 2 from 1, 2, 3 turns 3 into 2. The plane
    // itself is still in the level's list here, so it is skipped.
    for (ElementDataCfg* other : level_.getElementDataCfgs(ElementType::Plane)) {
        if (other == &plane || other->getColorValue() != plane.getColorValue() ||
            other->getPriority() <= plane.getPriority()) {
            continue;
        }
        other->setPriority(other->getPriority() - 1);
        redraw_.element(other->getTilePoint());
    }
}

void CanvasEdits::releaseSpool(const ElementDataCfg& spool) {
    for (TilePoint cell : spool.getLinkedTilePoints()) {
        ElementDataCfg* held = level_.getElementDataCfg(cell.getRow(), cell.getCol());
        // A linked cell may be empty by now or carry another lock; only a thread lock is taken
        // off.
        if (!held || held->getLockedType() != LockedType::Thread) continue;
        held->setLockedType(LockedType::None);
        held->setLockedValue(0);
        redraw_.element(held->getTilePoint());
    }
    redraw_.spoolLines.insert(spool.getTilePoint());
}

void CanvasEdits::removeShelf(const ElementDataCfg& shelf) {
    // The shelf leaves the list first, then those numbered above it move down by one, so
    // priorities stay without gaps.
    level_.removeChemicalShelfDataCfg(&shelf);
    for (const Retained<ElementDataCfg>& other : level_.getChemicalShelfDataCfgs()) {
        if (other->getPriority() <= shelf.getPriority()) continue;
        other->setPriority(other->getPriority() - 1);
        redraw_.element(other->getTilePoint());
    }
}

void CanvasEdits::clearSpoolLock(int row, int col) {
    ElementDataCfg* held = level_.getElementDataCfg(row, col);
    if (!held || held->getLockedType() != LockedType::Thread) return;
    // The piece does not say which spool holds it, so the spool is found by searching the
    // neighbours for one that lists this cell. The lock goes only with such a spool, and the
    // search runs on so that each neighbouring spool drops its link.
    for (TilePoint cell : neighboursOf(row, col)) {
        ElementDataCfg* spool = level_.getElementDataCfg(cell.getRow(), cell.getCol());
        if (!spool || spool->getElementType() != ElementType::Spool || !spool->containLinkedTilePoint(row, col)) {
            continue;
        }
        spool->removeLinkedTilePoint(row, col);
        redraw_.spoolLines.insert(spool->getTilePoint());
        held->setLockedType(LockedType::None);
        held->setLockedValue(0);
        redraw_.element(held->getTilePoint());
    }
}

}  // namespace plumvale
