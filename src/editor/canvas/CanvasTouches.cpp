// Touches on the board. One finger is followed at a time; each cell that it enters is acted on once, and what a
// touch does is the row of the current category in `kTouchActions`.

#include "board/views/TilePositionUtil.h"
#include "board/views/tiles/PopsicleNode.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/graphics/LineNode.h"
#include "engine/input/Listener.h"
#include "level-document/EditerLevelCfg.h"
#include "level/overlays/PopsicleData.h"

namespace plumvale {

/// What a touch does in one category: when it begins, on each cell entered, and when a drag from a start cell ends.
/// A began action that returns false ends the handling of the touch there.
struct CanvasTouchActions {
    using Began = bool (*)(LevelEditerLayer&, TilePoint);
    using Cell = void (*)(LevelEditerLayer&, TilePoint);
    using Ended = void (*)(LevelEditerLayer&, TilePoint start, TilePoint end);

    // `of` returns the first row that matches this value, so a second row for the same category
    // would never be reached.
    CanvasCategory category;
    // Must not be null, because onTouchBegan calls it without a test; a category with nothing to
    // do at the start uses `none`.
    Began began;
    // May be null: didTouch tests it before the call. A category without it acts only where the
    // touch begins or ends.
    Cell eachCell;
    // Runs only if dragStartPoint was set during the touch, so a began action that refuses a cell
    // as a start also prevents this call.
    Ended ended;

    // Null for a category that has no row. Such a touch is still followed to its end, but no
    // action runs for it.
    static const CanvasTouchActions* of(CanvasCategory category);

    // ---- The actions
    static bool none(LevelEditerLayer&, TilePoint) { return true; }
    static void tileType(LevelEditerLayer& canvas, TilePoint cell) { canvas.edits().setTileTypeAt(cell); }
    static void cover(LevelEditerLayer& canvas, TilePoint cell);
    static bool elementBegan(LevelEditerLayer& canvas, TilePoint cell) { return canvas.elementBegan(cell); }
    static void element(LevelEditerLayer& canvas, TilePoint cell) { canvas.elementCell(cell); }
    static void elementEnded(LevelEditerLayer& canvas, TilePoint start, TilePoint end) {
        canvas.elementEnded(start, end);
    }
    static void lockEnded(LevelEditerLayer& canvas, TilePoint start, TilePoint end);
    static void specialEnded(LevelEditerLayer& canvas, TilePoint start, TilePoint end) {
        canvas.specialEnded(start, end);
    }
    // Either removes the popsicle under the finger or hangs a preview on it. The preview is placed
    // by dropPopsicle when the finger lifts, which is why the row has no ended action.
    static bool popsicle(LevelEditerLayer& canvas, TilePoint cell);
    static bool lockBegan(LevelEditerLayer& canvas, TilePoint cell);
    static void lock(LevelEditerLayer& canvas, TilePoint cell);
    static void effect(LevelEditerLayer& canvas, TilePoint cell) { canvas.edits().setEffectTypeAt(cell); }
    static bool portalBegan(LevelEditerLayer& canvas, TilePoint cell);
    static void portalEnded(LevelEditerLayer& canvas, TilePoint start, TilePoint end) {
        canvas.edits().createPortal(start, end);
    }
    static bool path(LevelEditerLayer& canvas, TilePoint cell);
    // False keeps the opening cell from going on to didTouch: the alert is all that this touch is
    // for.
    static bool rule(LevelEditerLayer& canvas, TilePoint cell) {
        canvas.openTileGeneratorAlert(cell);
        return false;
    }
    static bool gravity(LevelEditerLayer& canvas, TilePoint cell) {
        canvas.edits().setGravityTypeAt(cell);
        return false;
    }
    static bool wall(LevelEditerLayer& canvas, TilePoint cell) {
        canvas.edits().setWallAt(cell);
        return false;
    }
    static bool special(LevelEditerLayer& canvas, TilePoint cell);
};

namespace {

using Actions = CanvasTouchActions;
using enum CanvasCategory;

constexpr Color kDragLineColor{255, 0, 0};
constexpr Color kAddPointColor{0, 255, 0};
constexpr float kAddPointRadius = 5;
constexpr int kAddPointSegments = 10;
constexpr int kUfoTargetsFlag = 7;

/// The lock tool marks the cells that no UFO may reach, rather than locking pieces.
bool editsUfoTargets(const EditerToolState& tools) {
    // Both tests are needed, because ufoFlag keeps its value while another lock type is selected.
    // With the flag at 7 and a chain selected, the tool must still lock pieces.
    return tools.selectedLockType == toInt(LockedType::Ufo) && tools.ufoFlag == kUfoTargetsFlag;
}

// The five element categories share their actions, so what sets them apart is read from the tool
// state and not from this table. Rows with neither a cell nor an ended action do their work where
// the finger goes down.
constexpr CanvasTouchActions kTouchActions[] = {
    {Tile, Actions::none, Actions::tileType, nullptr},
    {Cover, Actions::none, Actions::cover, nullptr},
    {Element1, Actions::elementBegan, Actions::element, Actions::elementEnded},
    {Element2, Actions::elementBegan, Actions::element, Actions::elementEnded},
    {Element3, Actions::elementBegan, Actions::element, Actions::elementEnded},
    {Element4, Actions::elementBegan, Actions::element, Actions::elementEnded},
    {Element5, Actions::elementBegan, Actions::element, Actions::elementEnded},
    {Popsicle, Actions::popsicle, nullptr, nullptr},
    {Lock, Actions::lockBegan, Actions::lock, Actions::lockEnded},
    {Effect, Actions::none, Actions::effect, nullptr},
    {Portal, Actions::portalBegan, nullptr, Actions::portalEnded},
    {Rule, Actions::rule, nullptr, nullptr},
    {Path, Actions::path, nullptr, nullptr},
    {Gravity, Actions::gravity, nullptr, nullptr},
    {Wall, Actions::wall, nullptr, nullptr},
    {Special, Actions::special, nullptr, Actions::specialEnded},
};

}  // namespace

const CanvasTouchActions* CanvasTouchActions::of(CanvasCategory category) {
    for (const CanvasTouchActions& row : kTouchActions) {
        if (row.category == category) return &row;
    }
    return nullptr;
}

// ---- Following one finger

TilePoint LevelEditerLayer::cellAt(Vec2 location) const {
    return boardLayer->getTilePoint(location);
}

// Takes up a new finger, runs the began action on its cell and then, if allowed, the each-cell
// action on that same cell. Both act at once, without waiting for a first move.
bool LevelEditerLayer::onTouchBegan(Touch& touch) {
    // A touch that comes while a box is typed or another finger is down is taken and ignored.
    if (editBoxEditing || activeTouch) return true;
    // Set before the board test, so a finger that lands beside the board is followed too. With the
    // tile tool it starts to paint once it moves on to a cell; a portal drag does not start that
    // way, since only the began action sets its start.
    activeTouch = &touch;
    const TilePoint cell = cellAt(touch.location());
    if (!levelCfg->isOnBoard(cell.getRow(), cell.getCol())) return true;
    const CanvasTouchActions* actions = CanvasTouchActions::of(mapType);
    const bool goOn = !actions || actions->began(*this, cell);
    // Shows what the began action changed even when it returned false, in which case didTouch and
    // its own redraw are skipped.
    redrawEdits();
    if (goOn) didTouch(touch);
    return true;
}

// Acts on the cell under the finger unless this touch has been there already. A finger that goes
// from A to B and back to A acts twice: once on A, once on B.
void LevelEditerLayer::didTouch(Touch& touch) {
    if (!activeTouch || activeTouch->id() != touch.id()) return;
    const TilePoint cell = cellAt(touch.location());
    const int key = cell.getTilePointKey();
    if (std::ranges::find(touchedTileKeys, key) != touchedTileKeys.end()) return;
    // Noted before the action and even when the category has none, so the many moves inside one
    // cell return early, without another redraw.
    touchedTileKeys.push_back(key);
    const CanvasTouchActions* actions = CanvasTouchActions::of(mapType);
    if (actions && actions->eachCell) actions->eachCell(*this, cell);
    redrawEdits();
}

void LevelEditerLayer::onTouchMoved(Touch& touch) {
    // onTouchBegan also accepts fingers that it does not follow; their moves are dropped here by
    // id.
    if (!activeTouch || activeTouch->id() != touch.id()) return;
    if (dragStartPoint) {
        // The line is drawn anew on each move; without the clear, every earlier position of the
        // finger would leave its own line.
        areaDrawNode->clear();
        // The start cell's centre is in the board container's units, so the finger has to be
        // brought into the same ones.
        const Vec2 finger = boardLayer->getContainer()->toLocal(touch.location());
        areaDrawNode->drawSegment(TilePositionUtil::getTilePosition(*dragStartPoint), finger, 0.5f, kDragLineColor);
    }
    // The previews are children of this layer and not of the board, so they take the touch's
    // location without conversion.
    for (Node* preview : {draggedPopsicleNode.get(), draggedElementNode.get()}) {
        if (preview) preview->setPosition(touch.location());
    }
    if (blanketStartPoint && blanketDragNode) stretchBlanket(cellAt(touch.location()));
    didTouch(touch);
}

// Finishes the drag in a fixed order: the ended action and the drops first, then the redraw, and
// dropDragState last. The drops read the preview's position and the start points, all of which
// dropDragState throws away.
void LevelEditerLayer::onTouchEnded(Touch& touch) {
    if (!activeTouch || activeTouch->id() != touch.id()) return;
    const TilePoint end = cellAt(touch.location());
    const CanvasTouchActions* actions = CanvasTouchActions::of(mapType);
    if (dragStartPoint && actions && actions->ended) actions->ended(*this, *dragStartPoint, end);
    if (draggedPopsicleNode) dropPopsicle();
    if (draggedElementNode) dropElement();
    if (blanketStartPoint && blanketDragNode) dropBlanket(end);
    redrawEdits();
    dropDragState();
}

// Nothing is placed: the ended action and the drops are left out, and the previews vanish. Cells
// that the each-cell action has already changed stay changed.
void LevelEditerLayer::onTouchCancelled(Touch& touch) {
    if (!activeTouch || activeTouch->id() != touch.id()) return;
    dropDragState();
}

void LevelEditerLayer::dropDragState() {
    // Cleared only after a drag. The same node shows the corners of a pending path, which has to
    // survive from one tap to the next; clearing it after every touch would wipe them.
    if (dragStartPoint) areaDrawNode->clear();
    dragStartPoint.reset();
    blanketStartPoint.reset();
    for (Retained<Node>* node : {&draggedPopsicleNode, &draggedElementNode, &blanketDragNode}) {
        if (*node) (*node)->removeFromParent();
        *node = nullptr;
    }
    draggedPopsicle = nullptr;
    draggedElement = nullptr;
    // Frees the layer for the next finger. As long as this is set, onTouchBegan ignores every new
    // touch, so each way that a touch can finish has to come through here.
    activeTouch = nullptr;
    touchedTileKeys.clear();
}

/// The top left cell of a preview of so many rows and columns: under the middle of its top left tile.
TilePoint LevelEditerLayer::topLeftUnder(const Node& preview, int rows, int cols) const {
    // In the board's own units, which the board's scale and scrolling leave out of the window's.
    const Vec2 at = boardLayer->getContainer()->toLocal(toWorld(preview.getPosition()));
    // The way from the middle of the preview to the middle of its top left tile. With tiles of 80,
    // a preview of 2 rows and 3 columns gives (-120 + 40, 80 - 40) = (-80, 40), one tile left and
    // half a tile up; a single tile gives (0, 0).
    const float half = tileSize() / 2;
    return TilePositionUtil::getTilePoint(
        at + Vec2(-half * static_cast<float>(cols) + half, half * static_cast<float>(rows) - half));
}

void LevelEditerLayer::dropPopsicle() {
    if (!draggedPopsicle) return;
    // The preview's data gives only the size here. Its own cell is the one where the touch began,
    // so a second popsicle is created at the corner where the preview was dropped.
    const TilePoint corner =
        topLeftUnder(*draggedPopsicleNode, draggedPopsicle->getRowCount(), draggedPopsicle->getColCount());
    PopsicleData* popsicle =
        PopsicleData::create(corner.getRow(), corner.getCol(), static_cast<PopsicleType>(tools_.popsicleType),
                             static_cast<DirectionType>(tools_.popsicleDirection));
    // A drop that does not fit leaves the level as it was; the preview is removed by dropDragState
    // afterwards.
    if (!popsicle || !levelCfg->checkPopsicleDataValid(popsicle, false)) return;
    levelCfg->setPopsicleDataAt(popsicle);
    drawings_->updatePopsicleNode(corner.getRow(), corner.getCol());
}

void LevelEditerLayer::showPreview(Node* node, Vec2 location) {
    if (!node) return;
    node->setScale(elementNodeScale);
    // topLeftUnder counts from the middle of the preview, so its result depends on this anchor.
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(location);
    addChild(node);
}

// ---- Feedback

void LevelEditerLayer::updateAddPoints(const TilePoints& points) {
    // Redraws the whole path, so an empty list simply leaves nothing on show.
    areaDrawNode->clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 at = TilePositionUtil::getTilePosition(points[i]);
        areaDrawNode->drawSolidCircle(at, kAddPointRadius, kAddPointSegments, kAddPointColor);
        // Joins each point to the next: three points give three dots and two lines. Adding to i,
        // rather than taking one from the size, avoids wrapping below zero.
        if (i + 1 < points.size()) {
            areaDrawNode->drawSegment(at, TilePositionUtil::getTilePosition(points[i + 1]), 0.5f, kDragLineColor);
        }
    }
}

// Drops the picture and the pending path together, so that no dots stay behind for a path that is
// gone. It can be called while there is no areaDrawNode.
void LevelEditerLayer::clearAddPoints() {
    if (areaDrawNode) areaDrawNode->clear();
    dragStartPoint.reset();
    pendingPath.clear();
}

// ---- By category

void CanvasTouchActions::cover(LevelEditerLayer& canvas, TilePoint cell) {
    const auto type = static_cast<CoverType>(canvas.tools_.selectedCoverType);
    CanvasEdits& edits = canvas.edits();
    // A cloud goes through the setter for top covers and returns, so it never reaches the setter
    // for the ordinary covers below.
    if (type == CoverType::Cloud) {
        edits.setTopTileCoverAt(cell.getRow(), cell.getCol(), type, canvas.tools_.coverCloudValue);
        return;
    }
    const EditerToolState& t = canvas.tools_;
    // Every kind with a value has a field of its own, so switching between kinds does not lose the
    // number set for each. Any other kind is set with 0.
    const int value = type == CoverType::Ice      ? t.coverIceValue
                      : type == CoverType::Carpet ? t.coverCarpetValue
                      : type == CoverType::Water  ? t.coverWaterValue
                      : type == CoverType::Grass  ? t.coverGrassValue
                                                  : 0;
    edits.setTileCoverAt(cell.getRow(), cell.getCol(), type, value);
}

void CanvasTouchActions::lockEnded(LevelEditerLayer& canvas, TilePoint start, TilePoint end) {
    if (editsUfoTargets(canvas.tools_)) {
        canvas.markTargets(TargetList::UfoUnreachable, start, end);
    }
}

bool CanvasTouchActions::popsicle(LevelEditerLayer& canvas, TilePoint cell) {
    // Removal happens where the finger goes down. As the row has no each-cell action, dragging on
    // removes nothing more.
    if (!canvas.tools_.addPopsicleFlag) {
        canvas.edits().removePopsicleAt(cell);
        return true;
    }
    PopsicleData* popsicle =
        PopsicleData::create(cell.getRow(), cell.getCol(), static_cast<PopsicleType>(canvas.tools_.popsicleType),
                             static_cast<DirectionType>(canvas.tools_.popsicleDirection));
    PopsicleNode* preview = popsicle ? PopsicleNode::createWithData(popsicle) : nullptr;
    if (!preview) return true;
    // Both are kept for the drop: the node follows the finger and tells where it was let go, the
    // data tells how many rows and columns it covers.
    canvas.draggedPopsicle = popsicle;
    canvas.draggedPopsicleNode = preview;
    canvas.showPreview(preview, canvas.activeTouch->location());
    return true;
}

bool CanvasTouchActions::lockBegan(LevelEditerLayer& canvas, TilePoint cell) {
    // Only target marking needs a start cell. Without one, onTouchEnded does not call lockEnded,
    // and the lock tool works cell by cell.
    if (editsUfoTargets(canvas.tools_)) {
        canvas.dragStartPoint = cell;
    }
    return true;
}

void CanvasTouchActions::lock(LevelEditerLayer& canvas, TilePoint cell) {
    // While targets are marked, the cells between start and end must not be locked on the way.
    if (editsUfoTargets(canvas.tools_)) return;
    canvas.edits().setLockedTypeAt(cell);
}

bool CanvasTouchActions::portalBegan(LevelEditerLayer& canvas, TilePoint cell) {
    const TileDataCfg* tile = canvas.levelCfg->getTileDataCfgAt(cell.getRow(), cell.getCol());
    if (canvas.tools_.addPortalFlag) {
        // A cell that fails here leaves dragStartPoint empty, so lifting the finger creates no
        // portal.
        if (tile && tile->isPlayable() && tile->getTileType() != TileType::Exit && !tile->getExitPortalData()) {
            canvas.dragStartPoint = cell;
        }
        return true;
    }
    if (tile) {
        // Both ends are read before either is deleted, so the second lookup does not depend on
        // what the first deletion did to the tile.
        PortalData* enter = tile->getEnterPortalData();
        PortalData* exit = tile->getExitPortalData();
        canvas.edits().deletePortalData(enter);
        canvas.edits().deletePortalData(exit);
    }
    return true;
}

// Builds the path from separate taps: each touch offers one cell, and the pending path lives on
// between touches. It returns false throughout, as dragging has no part in it.
bool CanvasTouchActions::path(LevelEditerLayer& canvas, TilePoint cell) {
    EditerLevelCfg& level = *canvas.levelCfg;
    if (!canvas.tools_.addPathFlag) {
        const AnimalPathDataCfg* path = level.getAnimalPathDataCfg();
        // A tap on any cell of the path removes the whole path.
        if (path && containsPoint(path->getAllTilePoints(), cell)) canvas.edits().removeAnimalPathDataCfg();
        return false;
    }
    // A level holds one such path; the present one has to be removed before another can be
    // started.
    if (level.getAnimalPathDataCfg()) return false;
    // Corners collected for another kind of path are not continued, while a path of this kind goes
    // on from the previous tap.
    if (canvas.pendingPath.kind() != PendingPath::Kind::AnimalPath)
        canvas.pendingPath.start(PendingPath::Kind::AnimalPath);
    if (canvas.pendingPath.offer(level, cell)) canvas.updateAddPoints(canvas.pendingPath.corners());
    return false;
}

bool CanvasTouchActions::special(LevelEditerLayer& canvas, TilePoint cell) {
    return canvas.specialBegan(cell);
}

}  // namespace plumvale
