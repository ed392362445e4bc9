// Touches of the five element categories, by the kind chosen: what a touch begins, what each cell crossed gets, and
// what a drag makes when it ends.

#include "board/views/elements/ElementNode.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/PaletteIcons.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/input/Listener.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "level/config/kinds/TargetingCfgs.h"
#include "level/elements/ElementData.h"
#include "level/elements/ElementKinds.h"

namespace plumvale {
namespace {

using enum ElementType;

// The modes of the kinds' own rows, as the sub-palettes number them.
constexpr int kAddMode = 0;
constexpr int kDeleteMode = 1;
// A mode number has meaning only beside its kind's own flag: 3 is editing for some kinds, colour
// settings for the doughnut platter and capacity for the chemical shelf.
constexpr int kEditMode = 3;
constexpr int kSettingMode = 3;
constexpr int kCapacityMode = 3;
constexpr int kPriorityMode = 4;
constexpr int kTargetsMode = 6;
constexpr int kDefaultTargetsMode = 7;
// The mystery box's editors in its edit mode, in the order of their buttons.
enum MysteryBoxEditor { kRewardsType, kAddTargetsType, kDeleteTargetsType };

bool isKind(const ElementDataCfg* element, ElementType kind) {
    return element && element->getElementType() == kind;
}

}  // namespace

// Falls back to Item when the current category has no chosen element, so callers always get a
// usable kind.
ElementType LevelEditerLayer::selectedKind() const {
    const int* selected = tools_.selectedElementType(mapType);
    return selected ? static_cast<ElementType>(*selected) : Item;
}

// Kinds made by a drag only record a start point here and are built in elementEnded; larger pieces
// show a preview that dropElement later turns into an element; delete and edit modes act at once.
// Kinds without a case here do nothing until elementCell.
bool LevelEditerLayer::elementBegan(TilePoint cell) {
    const EditerToolState& t = tools_;
    ElementDataCfg* element = levelCfg->getElementDataCfg(cell.getRow(), cell.getCol());
    const int row = cell.getRow();
    const int col = cell.getCol();
    switch (selectedKind()) {
        case Bowknot:
            // A tap on a bowknot gives it the tool's value, and the same touch may still start a
            // drag that links it.
            if (isKind(element, Bowknot) && element->getElementValue() != t.bowknotValue) {
                element->setElementValue(t.bowknotValue);
                edits_->redraw().element(element->getTilePoint());
            }
            if (edits_->isTiled(cell)) dragStartPoint = cell;
            break;
        case DrinkSpawner:
            if (t.drinkSpawnFlag == kAddMode) edits_->setElementTypeAt(cell, DrinkSpawner);
            // The test on the kind matters: resetting would otherwise replace whatever element the
            // cell holds with a plain piece.
            if (t.drinkSpawnFlag == kDeleteMode && isKind(element, DrinkSpawner)) edits_->resetElementDataCfg(row, col);
            if (t.drinkSpawnFlag == kEditMode) editDrinkSpawnTargets(cell);
            break;
        case Pinata:
            // Outside the edit mode the touch does nothing here, and elementCell places pinatas
            // instead.
            if (t.pinataEditFlag) editListedTargets(cell, Pinata, *pinataMarks_, true);
            break;
        case MysteryBox:
            if (t.mysteryBoxFlag != kEditMode) break;
            // The rewards editor needs a box under the finger, while the two target editors also
            // take taps on other elements, as targets of the selected box.
            if (t.mysteryBoxEditerType == kRewardsType) {
                if (auto* box = dynamic_cast<MysteryBoxDataCfg*>(element)) openMysteryBoxAlert(box);
            } else {
                editListedTargets(cell, MysteryBox, *mysteryBoxMarks_, t.mysteryBoxEditerType == kAddTargetsType);
            }
            break;
        case Soda:
        case Hose: {
            const ElementType kind = selectedKind();
            // Soda and hose share this case because both are entered as a path, cell by cell; only
            // soda has an edit mode, for its colours.
            const int flag = kind == Soda ? t.addSodaFlag : t.hoseFlag;
            if (kind == Soda && flag == kEditMode) {
                if (auto* soda = dynamic_cast<SodaDataCfg*>(element)) openSodaColorAlert(soda);
            } else if (flag == kDeleteMode && isKind(element, kind)) {
                for (TilePoint part : element->getTileAreaVector())
                    edits_->resetElementDataCfg(part.getRow(), part.getCol());
            } else if (flag == kAddMode) {
                const auto path = kind == Soda ? PendingPath::Kind::Soda : PendingPath::Kind::Hose;
                // Taps of the same kind extend the path under way; switching between soda and hose
                // starts a new one, so cells of the two never mix.
                if (pendingPath.kind() != path) pendingPath.start(path);
                if (pendingPath.offer(*levelCfg, cell)) updateAddPoints(pendingPath.cells());
            }
            break;
        }
        case Spool:
            if (t.spoolFlag == kAddMode) {
                // Only add mode sets a start point. In the other modes a tap on a spool removes
                // it, and a tap on a piece it holds cuts just that piece loose.
                if (edits_->isTiled(cell)) dragStartPoint = cell;
            } else if (isKind(element, Spool)) {
                edits_->resetElementDataCfg(row, col);
            } else if (element && element->getLockedType() == LockedType::Thread) {
                edits_->clearSpoolLock(row, col);
            }
            break;
        case BoomBox: showElementPreview(cell, BoomBox, t.boomBoxValue); break;
        case Paint:
        case Popper: {
            const ElementType kind = selectedKind();
            const int flag = kind == Paint ? t.paintFlag : t.popperFlag;
            // The default targets belong to no element, so they can be dragged at any time. An
            // element's own targets need one selected first, by a tap in edit mode.
            if (flag == kDefaultTargetsMode || (flag == kTargetsMode && selectedElementCfg)) dragStartPoint = cell;
            if (flag == kEditMode && isKind(element, kind)) {
                selectElementDataCfg(element);
                // Old marks go first, so the board shows the targets of the newly selected thrower
                // only.
                targetMarks_->clear();
                if (const auto* thrower = dynamic_cast<const ThrowerDataCfg*>(element)) {
                    targetMarks_->add(thrower->getTargetPoints());
                }
            }
            break;
        }
        case DoughnutPlatter:
            if (t.doughnutFlag == kAddMode) showElementPreview(cell, DoughnutPlatter, 1);
            if (t.doughnutFlag == kDeleteMode && isKind(element, DoughnutPlatter))
                edits_->resetElementDataCfg(row, col);
            if (t.doughnutFlag == kSettingMode) {
                if (auto* platter = dynamic_cast<DoughnutPlatterDataCfg*>(element)) openDoughnutColorAlert(platter);
            }
            break;
        case ChemicalShelf: chemicalShelfBegan(cell, element); break;
        case PlantSculpture: showElementPreview(cell, PlantSculpture, t.plantSculptureValue); break;
        case BigFishBox:
            // The value doubles as the mode: from 1 up it is the capacity of a new box, and below
            // 1 a tap deletes the box there.
            if (t.bigFishBoxValue >= 1) {
                showElementPreview(cell, BigFishBox, t.bigFishBoxValue);
            } else if (isKind(element, BigFishBox)) {
                edits_->resetElementDataCfg(row, col);
            }
            break;
        default: break;
    }
    return true;
}

void LevelEditerLayer::chemicalShelfBegan(TilePoint cell, ElementDataCfg* element) {
    const EditerToolState& t = tools_;
    if (t.chemicalShelfFlag == kAddMode) {
        showElementPreview(cell, ChemicalShelf, t.chemicalShelfCollectCount);
        return;
    }
    // The other modes act on a shelf only.
    if (!isKind(element, ChemicalShelf)) return;
    if (t.chemicalShelfFlag == kDeleteMode) {
        edits_->resetElementDataCfg(cell.getRow(), cell.getCol());
    } else if (t.chemicalShelfFlag == kCapacityMode) {
        element->setCapacity(t.chemicalShelfCollectCount);
        edits_->redraw().element(element->getTilePoint());
    } else if (t.chemicalShelfFlag == kPriorityMode) {
        const auto& shelves = levelCfg->getChemicalShelfDataCfgs();
        const int wanted = t.chemicalShelfPriority;
        // Asking for the priority the shelf already has, or one outside 1 to the number of
        // shelves, changes nothing; the bounds also protect the index below.
        if (element->getPriority() == wanted || wanted < 1 || wanted > static_cast<int>(shelves.size())) return;
        // The shelf of priority n is looked up at index n - 1, so with three shelves and 2 wanted
        // this is shelves[1]. The two then trade priorities, which keeps the numbering free of
        // gaps and doubles.
        ElementDataCfg* other = shelves[wanted - 1];
        levelCfg->swapChemicalShelfPriority(element, other);
        // Both shelves changed their number, so both must be drawn again.
        edits_->redraw().element(element->getTilePoint());
        edits_->redraw().element(other->getTilePoint());
    }
}

// Runs for a cell the touch crosses. A return means the kind needs nothing here, mostly because
// elementBegan or elementEnded does its work; a break leads on to setElementTypeAt, which paints
// the kind along the drag.
void LevelEditerLayer::elementCell(TilePoint cell) {
    const EditerToolState& t = tools_;
    const ElementType kind = selectedKind();
    const ElementDataCfg* element = levelCfg->getElementDataCfg(cell.getRow(), cell.getCol());
    switch (kind) {
        case PeachPlatter:
            // The platter's preview is created once; further cells of the same drag must not
            // create another.
            if (!draggedElementNode) showElementPreview(cell, PeachPlatter, 1);
            return;
        case Bowknot:
        case DrinkSpawner:
        case Soda:
        case Spool:
        case BoomBox:
        case Hose:
        case DoughnutPlatter: return;
        case Pinata:
            if (t.pinataEditFlag) return;
            break;
        case MysteryBox:
            // Delete mode works along a whole drag, removing each box crossed, and then leaves
            // through the next test because it is not add mode.
            if (t.mysteryBoxFlag == kDeleteMode && isKind(element, MysteryBox)) {
                edits_->resetElementDataCfg(cell.getRow(), cell.getCol());
            }
            if (t.mysteryBoxFlag != kAddMode) return;
            break;
        case Paint:
            if (t.paintFlag != kAddMode) return;
            break;
        case Popper:
            if (t.popperFlag != kAddMode) return;
            break;
        case SmallFishBox:
            // The value -1 stands for deletion, and cells that hold something else are left alone.
            if (t.smallFishBoxValue == -1) {
                if (isKind(element, SmallFishBox)) edits_->resetElementDataCfg(cell.getRow(), cell.getCol());
                return;
            }
            break;
        default: break;
    }
    edits_->setElementTypeAt(cell, kind);
}

// Spool does not look at its mode again, so it depends on elementBegan having set a start point in
// add mode only.
void LevelEditerLayer::elementEnded(TilePoint start, TilePoint end) {
    const EditerToolState& t = tools_;
    switch (selectedKind()) {
        case Bowknot: edits_->createNewBowknotCfg(start, end); break;
        case Spool: edits_->createNewSpoolCfg(start, end); break;
        case Paint:
            if (t.paintFlag == kDefaultTargetsMode) markTargets(TargetList::PaintDefault, start, end);
            // The selected element is the one whose list changes, through markTargets; the default
            // lists do not need it.
            if (t.paintFlag == kTargetsMode) markTargets(TargetList::Paint, start, end);
            break;
        case Popper:
            if (t.popperFlag == kDefaultTargetsMode) markTargets(TargetList::PopperDefault, start, end);
            if (t.popperFlag == kTargetsMode) markTargets(TargetList::Popper, start, end);
            break;
        default: break;
    }
}

void LevelEditerLayer::markTargets(TargetList list, TilePoint start, TilePoint end) {
    // The level changes first and reports the cells that really went in or out, so the marks
    // follow the stored list and not the rectangle dragged. A tap on a listed cell comes back in
    // removed.
    const TargetChanges changes = edits_->addTargetPoints(list, start, end, selectedElementCfg);
    targetPointNodes().add(changes.added);
    for (TilePoint cell : changes.removed) targetPointNodes().remove(cell);
}

// ---- Previews of larger elements

void LevelEditerLayer::showElementPreview(TilePoint cell, ElementType kind, int value) {
    // One preview at a time: a second call during the same drag leaves the first as it is.
    if (draggedElementNode) return;
    Retained<ElementDataCfg> element = createKindCfg(cell.getRow(), cell.getCol(), kind);
    // Both of these kinds keep their number as a capacity; the others keep it as the element
    // value.
    if (kind == BigFishBox || kind == ChemicalShelf) {
        element->setCapacity(value);
    } else {
        element->setElementValue(value);
    }
    ElementNode* node = ElementNode::createWithData(createElementData(*element));
    if (!node) return;
    // Data and node are set together, and only once the node exists, since dropElement reads both.
    draggedElement = element;
    draggedElementNode = node;
    // The preview appears under the finger, or over the cell when no touch is active.
    showPreview(node, activeTouch ? activeTouch->location() : boardLayer->getTilePositionToLayerSpace(cell));
}

void LevelEditerLayer::dropElement() {
    // The drop is placed by the top left cell the node covers, not by the cell under the finger,
    // so the element's row and column counts are needed.
    const TilePoint corner =
        topLeftUnder(*draggedElementNode, draggedElement->getRowCount(), draggedElement->getColCount());
    const EditerToolState& t = tools_;
    const ElementType kind = draggedElement->getElementType();
    // Tools whose mode is not "add" only show the piece.
    const bool adding = (kind != DoughnutPlatter || t.doughnutFlag == kAddMode) &&
                        (kind != ChemicalShelf || t.chemicalShelfFlag == kAddMode) &&
                        (kind != BigFishBox || t.bigFishBoxValue > 0);
    // Only the corner and the kind are passed on: the new element is built by CanvasEdits from the
    // tools' values, and the dragged one served just for display.
    if (adding) edits_->createNewElementData(corner.getRow(), corner.getCol(), kind);
}

// ---- Target lists edited one cell a tap

void LevelEditerLayer::editDrinkSpawnTargets(TilePoint cell) {
    ElementDataCfg* element = levelCfg->getElementDataCfg(cell.getRow(), cell.getCol());
    const int list = tools_.drinkSpawnTargetIndex;
    // A tap on a spawn always selects it, so a spawn's cell cannot be put into a target list this
    // way.
    if (auto* spawn = dynamic_cast<DrinkSpawnDataCfg*>(element)) {
        selectElementDataCfg(spawn);
        showDrinkSpawnTargets();
        return;
    }
    auto* selected = dynamic_cast<DrinkSpawnDataCfg*>(selectedElementCfg.get());
    if (!selected) return;
    // List 0 is the layer's own, shared by no spawn; other numbers name a list inside the selected
    // spawn. A spawn must be selected even for list 0.
    TilePoints& spare = drinkSpawnTargetPoints;
    const bool listed = list == 0 ? containsPoint(spare, cell) : containsPoint(selected->getTargetPoints(list), cell);
    // A tap toggles the cell. Taking out works on any listed cell, even one that has lost its
    // tile, while adding asks for a tiled one.
    if (listed) {
        if (list == 0) removePoint(spare, cell);
        if (list != 0) selected->deleteTargetPoint(cell, list);
        drinkSpawnMarks_->remove(cell);
    } else if (edits_->isTiled(cell)) {
        if (list == 0) spare.push_back(cell);
        if (list != 0) selected->addTargetPoint(cell, list);
        drinkSpawnMarks_->add(cell);
    }
}

void LevelEditerLayer::editListedTargets(TilePoint cell, ElementType kind, TargetMarks& marks, bool adding) {
    ElementDataCfg* element = levelCfg->getElementDataCfg(cell.getRow(), cell.getCol());
    if (!element) return;
    // A tap on another element of the same kind moves the selection there and shows its targets,
    // so such an element is never added as a target.
    if (auto* target = dynamic_cast<TargetingDataCfg*>(element); target && element->getElementType() == kind) {
        selectElementDataCfg(element);
        marks.clear();
        marks.add(target->getTargetPoints());
        return;
    }
    auto* selected = dynamic_cast<TargetingDataCfg*>(selectedElementCfg.get());
    // The selection may be left over from another tool, so its kind is checked before its list is
    // touched.
    if (!selected || selectedElementCfg->getElementType() != kind) return;
    // A pinata's tap toggles; a mystery box's mode says which way.
    const bool add = kind == Pinata ? !containsPoint(selected->getTargetPoints(), cell) : adding;
    // The mark changes only when the data accepted the change, which keeps the marks equal to the
    // stored list.
    if (add && selected->addTargetPoint(cell)) marks.add(cell);
    if (!add && selected->deleteTargetPoint(cell)) marks.remove(cell);
}

}  // namespace plumvale
