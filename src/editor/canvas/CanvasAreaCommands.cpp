// What a drag from one cell to another makes: chains of bowknots, a spool's hold, target areas, tarps, louvers,
// coffers, blankets and the elements of four cells dropped from a preview.

#include "editor/canvas/BoardLookups.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/PaletteIcons.h"
#include "engine/system/Random.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/TargetingCfgs.h"

namespace plumvale {
namespace {

using enum ElementType;

// The corners may come in any order and both belong to the area: (3,5) and (1,2) give the top left
// cell (1,2) with 3 rows and 4 columns.
TilePoints rectangleOf(TilePoint a, TilePoint b) {
    const TilePoint topLeft(std::min(a.getRow(), b.getRow()), std::min(a.getCol(), b.getCol()));
    return rectanglePoints(topLeft, std::abs(a.getRow() - b.getRow()) + 1, std::abs(a.getCol() - b.getCol()) + 1);
}

/// The cells of a row, a column or an exact diagonal between two cells; none for any other pair.
TilePoints lineOf(TilePoint a, TilePoint b) {
    const int rows = std::abs(a.getRow() - b.getRow());
    const int cols = std::abs(a.getCol() - b.getCol());
    // An exact diagonal crosses as many rows as columns: 2 rows against 3 columns gives no line.
    if (rows != 0 && cols != 0 && rows != cols) return {};
    if (rows == 0 || cols == 0) return rectangleOf(a, b);
    // True when row and column grow in the same direction. Otherwise the line climbs from the
    // bottom left: (2,3) and (4,1) give (4,1), (3,2), (2,3). Either way neighbours in the list are
    // neighbours on the board, which the linking of bowknots builds on.
    const bool together = (a.getRow() < b.getRow()) == (a.getCol() < b.getCol());
    const int top = std::min(a.getRow(), b.getRow());
    const int bottom = std::max(a.getRow(), b.getRow());
    const int left = std::min(a.getCol(), b.getCol());
    TilePoints line;
    for (int i = 0; i <= rows; ++i) line.emplace_back(together ? top + i : bottom - i, left + i);
    return line;
}

/// How one target list is read and changed.
struct TargetListAccess {
    // For both functions true is taken to mean that the list changed. The toggle and the reported
    // changes depend on it.
    std::function<bool(TilePoint)> add;
    std::function<bool(TilePoint)> remove;
};

}  // namespace

// ---- Bowknots and spools

void CanvasEdits::createNewBowknotCfg(TilePoint start, TilePoint end) {
    if (start == end) return;
    const TilePoints line = lineOf(start, end);
    if (line.empty()) return;
    // The whole line is tested before the first cell is changed, so one unfit cell refuses the
    // chain and leaves the level as it was.
    for (TilePoint cell : line) {
        const int row = cell.getRow();
        const int col = cell.getCol();
        if (!isPlayable(row, col) || level_.getMovableTileCfgAt(row, col) || level_.getLouversDataCfg(row, col) ||
            level_.getBlanketDataCfg(row, col) || level_.getTarpDataCfg(row, col) ||
            level_.getCofferDataCfg(row, col) || onAnimalPath(level_, cell) || onConveyor(level_, cell)) {
            return;
        }
    }
    std::optional<TilePoint> previous;
    for (TilePoint cell : line) {
        setElementTypeAt(cell, Bowknot);
        ElementDataCfg* here = level_.getElementDataCfg(cell.getRow(), cell.getCol());
        if (!here) continue;
        if (previous) {
            ElementDataCfg* before = level_.getElementDataCfg(previous->getRow(), previous->getCol());
            // The link is stored on the later cell of a pair alone: in a chain A, B, C, B links to
            // A and C links to B. Looking at both ends keeps a pair that is already linked, in
            // whichever direction, from getting a second link.
            if (before && before->getElementType() == Bowknot && here->getElementType() == Bowknot &&
                !here->containLinkedTilePoint(previous->getRow(), previous->getCol()) &&
                !before->containLinkedTilePoint(cell.getRow(), cell.getCol())) {
                here->addLinkedTilePoint(previous->getRow(), previous->getCol());
            }
        }
        redraw_.element(cell);
        redraw_.bowknotLines.insert(cell);
        previous = cell;
    }
}

// Works in two steps: makes sure that a spool stands at the start, then ties the piece at the end
// to it. The end may be the start itself, which just places the spool, or one of the eight cells
// around it.
void CanvasEdits::createNewSpoolCfg(TilePoint start, TilePoint end) {
    if (std::abs(start.getRow() - end.getRow()) > 1 || std::abs(start.getCol() - end.getCol()) > 1) return;
    const int row = start.getRow();
    const int col = start.getCol();
    ElementDataCfg* spool = level_.getElementDataCfg(row, col);
    if (!spool || spool->getElementType() != Spool) {
        // An element that a thread already holds cannot be turned into a spool.
        if (spool && spool->getLockedType() == LockedType::Thread) return;
        if (!isPlayable(row, col) || level_.getMovableTileCfgAt(row, col) || onAnimalPath(level_, start) ||
            onConveyor(level_, start)) {
            return;
        }
        setElementTypeAt(start, Spool);
        // Applies to a newly placed spool; one that was there before the drag keeps its tile's
        // cover.
        if (TileDataCfg* tile = level_.getTileDataCfgAt(row, col); tile && tile->hasTopTileCover()) {
            tile->setTopTileCover(CoverType::None, 0);
            redraw_.topCovers.insert(start);
        }
        // Looked up again because the earlier pointer may be null or belong to the element that
        // was replaced. The kind is tested too, as the change may not have taken place.
        spool = level_.getElementDataCfg(row, col);
        if (!spool || spool->getElementType() != Spool) return;
    }
    // A refusal from here on leaves the spool placed above in the level, without a new link.
    if (end == start || !isPlayable(end.getRow(), end.getCol()) ||
        level_.getMovableTileCfgAt(end.getRow(), end.getCol()) || onConveyor(level_, end)) {
        return;
    }
    ElementDataCfg* held = level_.getElementDataCfg(end.getRow(), end.getCol());
    // A thread can hold an item, a paw or a windmill, and it must have a colour. The test for an
    // existing thread below keeps a piece from being tied twice.
    const bool piece =
        held && (held->getElementType() == Item || held->getElementType() == Paw || held->getElementType() == Windmill);
    if (!piece || held->getColorValue() == ColorValue::None || held->getLockedType() == LockedType::Thread) return;
    // Locked before it is linked, so a refused lock adds no link to the spool.
    if (!held->setLocked(LockedType::Thread, 1)) return;
    redraw_.element(end);
    spool->addLinkedTilePoint(end.getRow(), end.getCol());
    // The walls between the two stay in the level, and on the board.
    redraw_.spoolLines.insert(start);
}

// ---- Target areas

TargetChanges CanvasEdits::addTargetPoints(TargetList list, TilePoint start, TilePoint end, ElementDataCfg* selected) {
    // The switch picks the pair of functions for the list, and the code after it works the same
    // way for all five lists. The empty results below mean that nothing changed.
    TargetListAccess access;
    auto* thrower = dynamic_cast<ThrowerDataCfg*>(selected);
    switch (list) {
        case TargetList::Paint:
        case TargetList::Popper: {
            const ElementType kind = list == TargetList::Paint ? Paint : Popper;
            // A non-null thrower also means that selected is not null, so the order of the two
            // tests guards the dereference.
            if (!thrower || selected->getElementType() != kind) return {};
            access = {[thrower](TilePoint cell) { return thrower->addTargetPoint(cell); },
                      [thrower](TilePoint cell) { return thrower->deleteTargetPoint(cell); }};
            break;
        }
        case TargetList::PaintDefault:
            access = {[this](TilePoint cell) { return level_.addPaintDefaultTargetPoint(cell); },
                      [this](TilePoint cell) { return level_.deletePaintDefaultTargetPoint(cell); }};
            break;
        case TargetList::PopperDefault:
            access = {[this](TilePoint cell) { return level_.addPopperDefaultTargetPoint(cell); },
                      [this](TilePoint cell) { return level_.deletePopperDefaultTargetPoint(cell); }};
            break;
        case TargetList::UfoUnreachable:
            access = {[this](TilePoint cell) { return level_.addUfoUnreachablePoint(cell); },
                      [this](TilePoint cell) { return level_.deleteUfoUnreachablePoint(cell); }};
            break;
    }
    TargetChanges changes;
    if (start == end) {
        // A tap toggles its cell.
        if (access.add(start)) {
            changes.added.push_back(start);
        } else if (access.remove(start)) {
            changes.removed.push_back(start);
        }
        return changes;
    }
    // A drag adds and does not toggle, so going over an area again removes nothing. Cells whose
    // add returns false are left out of the result.
    for (TilePoint cell : rectangleOf(start, end)) {
        if (isPlayable(cell.getRow(), cell.getCol()) && access.add(cell)) changes.added.push_back(cell);
    }
    return changes;
}

// ---- Tarps

void CanvasEdits::createNewTarpDataCfg(TilePoint start, TilePoint end) {
    // A rectangle that runs past the board keeps only its cells on the board, as the coffer's does.
    TilePoints cells;
    for (TilePoint cell : rectangleOf(start, end)) {
        if (level_.isOnBoard(cell.getRow(), cell.getCol())) cells.push_back(cell);
    }
    // Null when the start cell has no tarp or one of another class. Adding then makes a new tarp,
    // and deleting does nothing.
    auto* own = dynamic_cast<EditerTarpDataCfg*>(level_.getTarpDataCfg(start.getRow(), start.getCol()));
    if (tools_.tarpFlag == kTarpAdd) return addToTarp(own, start, cells);
    if (tools_.tarpFlag == kTarpDelete && own) removeFromTarp(own, cells);
}

// Grows the tarp under the start, or makes a new one, and joins the tarps that the area touches to
// it. The joined cells are validated first; then the other tarps leave the level, their ropes move
// over and the result is stored.
void CanvasEdits::addToTarp(EditerTarpDataCfg* own, TilePoint start, TilePoints cells) {
    TilePoints merged;
    // Retained, because the tarps that these ropes come from are removed from the level before the
    // ropes are set on the joined tarp.
    std::vector<Retained<TarpRopeDataCfg>> ropes;
    std::vector<Retained<TarpDataCfg>> others;
    for (TilePoint cell : cells) {
        TarpDataCfg* other = level_.getTarpDataCfg(cell.getRow(), cell.getCol());
        if (!other || other == own) continue;
        // A touched tarp joins whole: a drag over one cell of a six-cell tarp brings in all six.
        for (const auto& [key, point] : other->getTilePoints()) merged.push_back(point);
        for (const auto& [key, list] : other->getTarpRopes()) ropes.insert(ropes.end(), list.begin(), list.end());
        others.emplace_back(other);
    }
    cells.insert(cells.end(), merged.begin(), merged.end());

    Retained<EditerTarpDataCfg> tarp = own;
    if (own) {
        // Checked before own is changed, so a refusal leaves both the tarp and its neighbours as
        // they were.
        if (!level_.checkTarpDataValid(own, cells, true)) return;
        own->addTilePoints(cells);
    } else {
        tarp = EditerTarpDataCfg::createWithPoints(start.getRow(), start.getCol(), cells);
        if (!tarp || !level_.checkTarpDataValid(tarp)) return;
    }
    for (const TarpDataCfg* other : others) {
        // The old cells are marked for redrawing while the tarp's points are still at hand.
        for (const auto& [key, point] : other->getTilePoints()) redraw_.tarps.insert(point);
        level_.removeTarpDataCfg(other);
    }
    for (const TarpRopeDataCfg* rope : ropes) {
        tarp->setRope(rope->getRow(), rope->getCol(), rope->getDirection(), rope->getValue());
    }
    // Runs after the ropes have been carried over, so that it works on the joined tarp with its
    // ropes in place.
    for (TilePoint cell : cells) tarp->checkAroundRopes(cell.getRow(), cell.getCol());
    level_.setTarpDataCfg(tarp);
    for (const auto& [key, point] : tarp->getTilePoints()) redraw_.tarps.insert(point);
}

// Takes the cells out of the tarp and, where that cuts it apart, stores the split pieces as tarps
// of their own. The ropes are gathered once and offered to every piece that passes its check.
void CanvasEdits::removeFromTarp(EditerTarpDataCfg* own, const TilePoints& cells) {
    TilePoints gone;
    for (TilePoint cell : cells) {
        // The drag may reach past the tarp; cells that it does not hold are dropped from the
        // request before the check.
        if (own->getTilePoints().contains(cell.getTilePointKey())) gone.push_back(cell);
    }
    if (!level_.checkTarpDataValid(own, gone, false)) return;
    own->deleteTilePoints(gone);
    level_.removeTarpDataCfg(gone);
    for (TilePoint cell : gone) redraw_.tarps.insert(cell);
    // Nothing is left to split or to store again.
    if (own->getTilePoints().empty()) return;

    for (TilePoint cell : gone) own->checkAroundRopes(cell.getRow(), cell.getCol());
    const TilePieces pieces = own->getSplitTilePoints();
    const std::vector<Retained<TarpRopeDataCfg>> ropes = own->getSplitTarpRopes();
    for (const TilePoints& piece : pieces) {
        if (piece.empty()) continue;
        level_.removeTarpDataCfg(piece);
        // A random cell of the piece becomes the new tarp's row and column, so the same edit can
        // give different anchors. It costs a draw from the shared generator.
        const TilePoint anchor = piece[Random::shared().index(piece.size())];
        Retained<EditerTarpDataCfg> split =
            EditerTarpDataCfg::createWithPoints(anchor.getRow(), anchor.getCol(), piece);
        // Marked before the check, because the piece's cells have left the level by now and must
        // be redrawn even if no new tarp takes them.
        for (TilePoint cell : piece) redraw_.tarps.insert(cell);
        if (!split || !level_.checkTarpDataValid(split)) continue;
        for (const TarpRopeDataCfg* rope : ropes) {
            split->setRope(rope->getRow(), rope->getCol(), rope->getDirection(), rope->getValue());
        }
        for (TilePoint cell : piece) split->checkAroundRopes(cell.getRow(), cell.getCol());
        level_.setTarpDataCfg(split);
    }
    level_.setTarpDataCfg(own);
    for (const auto& [key, point] : own->getTilePoints()) redraw_.tarps.insert(point);
}

// ---- Louvers

void CanvasEdits::createNewLouversDataCfg(TilePoint start, TilePoint end) {
    const int length = std::max(std::abs(start.getRow() - end.getRow()), std::abs(start.getCol() - end.getCol()));
    // A tap and a slanted drag make no louvers. Past this line exactly one of row and column
    // differs, so at most one of the tests below changes the direction, and Down remains for a
    // drag downwards.
    if (length == 0 || (start.getRow() != end.getRow() && start.getCol() != end.getCol())) return;
    DirectionType direction = DirectionType::Down;
    if (end.getCol() > start.getCol()) direction = DirectionType::Right;
    if (end.getCol() < start.getCol()) direction = DirectionType::Left;
    if (end.getRow() < start.getRow()) direction = DirectionType::Up;
    const LouversType type = tools_.louversFlag == 0 ? LouversType::Single : LouversType::Double;
    // length counts steps, and the louvers count cells: from (2,1) to (2,4) is 3 steps, so 4 cells
    // to the Right.
    Retained<EditerLouversDataCfg> louvers =
        EditerLouversDataCfg::create(start.getRow(), start.getCol(), type, length + 1, direction);
    if (!louvers || !level_.checkLouversDataValid(louvers)) return;
    level_.setLouversDataCfg(louvers);
    redraw_.louvers.insert(start);
    for (TilePoint cell : louvers->getTileAreaVector()) {
        const ElementDataCfg* element = level_.getElementDataCfg(cell.getRow(), cell.getCol());
        // A birdhouse or a popper does not stay under louvers; other elements are left in place.
        if (element && (element->getElementType() == Birdhouse || element->getElementType() == Popper)) {
            resetElementDataCfg(cell.getRow(), cell.getCol());
        }
    }
}

// ---- Coffers

TilePoints CanvasEdits::boardCells(TilePoint start, TilePoint end) const {
    TilePoints cells;
    for (TilePoint cell : rectangleOf(start, end)) {
        if (level_.isOnBoard(cell.getRow(), cell.getCol())) cells.push_back(cell);
    }
    return cells;
}

// Marks the cells before the removal, since the level may hold the last reference to the coffer.
void CanvasEdits::dropCoffer(const CofferDataCfg* coffer) {
    for (const auto& [key, point] : coffer->getTilePoints()) redraw_.coffers.insert(point);
    level_.removeCofferDataCfg(coffer);
}

void CanvasEdits::storeCoffer(EditerCofferDataCfg* coffer) {
    level_.setCofferDataCfg(coffer);
    for (const auto& [key, point] : coffer->getTilePoints()) redraw_.coffers.insert(point);
}

// Builds a new coffer from the dragged cells, the coffers that they touch and the one under the
// start, if there is one. The checks come before the first drop, so a refused drag changes
// nothing.
void CanvasEdits::addCofferDataCfg(TilePoint start, TilePoint end) {
    TilePoints cells = boardCells(start, end);
    const EditerCofferDataCfg* own = level_.getEditerCofferDataCfg(start.getRow(), start.getCol());
    std::vector<Retained<CofferDataCfg>> others;
    TilePoints merged;
    for (TilePoint cell : cells) {
        CofferDataCfg* other = level_.getCofferDataCfg(cell.getRow(), cell.getCol());
        // A coffer that lies under several of the cells is collected once, so its points are not
        // merged again for each of them.
        if (!other || other == own || std::ranges::find(others, other, &Retained<CofferDataCfg>::get) != others.end()) {
            continue;
        }
        for (const auto& [key, point] : other->getTilePoints()) merged.push_back(point);
        others.emplace_back(other);
    }
    cells.insert(cells.end(), merged.begin(), merged.end());

    Retained<EditerCofferDataCfg> coffer;
    if (own) {
        if (!level_.checkCofferDataValid(own, cells, true)) return;
        TilePoints all = pointsOf(own->getTilePoints());
        all.insert(all.end(), cells.begin(), cells.end());
        coffer = EditerCofferDataCfg::createWithPoints(all);
        // The coffer under the start passes on its count and position; the counts of the others
        // are not added to it.
        coffer->setCount(own->getCount());
        coffer->setPos(own->getRow(), own->getCol());
        // Comes after the last use of own, which is a plain pointer and may not outlive its
        // removal from the level.
        dropCoffer(own);
    } else {
        // Empty when the whole drag lies off the board.
        if (cells.empty()) return;
        coffer = EditerCofferDataCfg::createWithPoints(cells);
        coffer->setCount(tools_.cofferCollectCount);
        if (!level_.checkCofferDataValid(coffer)) return;
    }
    for (const CofferDataCfg* other : others) dropCoffer(other);
    storeCoffer(coffer);
}

void CanvasEdits::deleteCofferDataCfg(TilePoint start, TilePoint end) {
    // Retained, because its count and position are still read after dropCoffer has taken it out of
    // the level.
    Retained<EditerCofferDataCfg> own = level_.getEditerCofferDataCfg(start.getRow(), start.getCol());
    if (!own) return;
    TilePoints gone;
    for (TilePoint cell : boardCells(start, end)) {
        if (own->getTilePoints().contains(cell.getTilePointKey())) gone.push_back(cell);
    }
    if (!level_.checkCofferDataValid(own, gone, false)) return;
    TilePoints kept;
    for (const auto& [key, point] : own->getTilePoints()) {
        if (!containsPoint(gone, point)) kept.push_back(point);
    }
    dropCoffer(own);
    if (kept.empty()) return;
    // Serves just to split the kept cells into pieces and is not stored itself.
    Retained<EditerCofferDataCfg> rest = EditerCofferDataCfg::createWithPoints(kept);
    for (const TilePoints& piece : rest->getSplitTilePoints()) {
        if (piece.empty()) continue;
        EditerCofferDataCfg* part = EditerCofferDataCfg::createWithPoints(piece);
        // Each part gets the full count and not a share: a coffer with a count of 5 that is cut in
        // two gives two parts of 5.
        part->setCount(own->getCount());
        part->setPos(own->getRow(), own->getCol());
        if (level_.checkCofferDataValid(part)) storeCoffer(part);
    }
}

// ---- Blankets and elements of four cells

BlanketDataCfg* CanvasEdits::createNewBlanketDataCfg(TilePoint start, TilePoint end) {
    // Unlike a tarp or a coffer, the area is not cut to the board; the check takes or refuses the
    // rectangle as a whole.
    const TilePoints area = rectangleOf(start, end);
    EditerBlanketDataCfg* blanket = EditerBlanketDataCfg::create(area.front().getRow(), area.front().getCol(),
                                                                 std::abs(start.getRow() - end.getRow()) + 1,
                                                                 std::abs(start.getCol() - end.getCol()) + 1);
    if (!blanket || !level_.checkBlanketDataValid(blanket)) return nullptr;
    level_.setBlanketDataCfg(blanket);
    redraw_.blankets.insert(blanket->getTilePoint());
    return blanket;
}

// Places one of six kinds with its top left cell at (row, col). The value or capacity comes from
// the tool settings, except for the two platters, which keep what createKindCfg gave them. Any
// other kind returns before the level is touched.
void CanvasEdits::createNewElementData(int row, int col, ElementType kind) {
    Retained<ElementDataCfg> element = createKindCfg(row, col, kind);
    switch (kind) {
        case PeachPlatter:
        case DoughnutPlatter: break;
        case BoomBox: element->setElementValue(tools_.boomBoxValue); break;
        case ChemicalShelf: element->setCapacity(tools_.chemicalShelfCollectCount); break;
        case PlantSculpture: element->setElementValue(tools_.plantSculptureValue); break;
        case BigFishBox: element->setCapacity(tools_.bigFishBoxValue); break;
        default: return;
    }
    if (!level_.checkPluralTileDataValid(element, kind)) return;
    // Clears what stands on the covered cells, once the check has passed and before the new
    // element is stored.
    for (TilePoint cell : element->getTileAreaVector()) clearElementDataCfg(cell.getRow(), cell.getCol());
    if (kind == ChemicalShelf) {
        // One past the number of shelves, counted before this one is added: with two in the level
        // the new shelf gets 3.
        element->setPriority(static_cast<int>(level_.getChemicalShelfDataCfgs().size()) + 1);
        level_.addChemicalShelfDataCfg(element);
    }
    level_.setElementDataCfg(element);
    redraw_.element({row, col});
    // The block is one piece: no walls inside it.
    removeWall(TileDirection::Right, {row, col});
    removeWall(TileDirection::Down, {row, col});
    // The bottom right cell covers the other two inner edges. For a block at (2,3) these are the
    // walls from (3,4) to (3,3) and to (2,4).
    removeWall(TileDirection::Left, {row + 1, col + 1});
    removeWall(TileDirection::Up, {row + 1, col + 1});
}

}  // namespace plumvale
