// The options of the special tools: blankets, tarps, louvers, belts, moving tiles, bubbles and coffers.

#include "board/views/TilePositionUtil.h"
#include "core/services/VTSystemAlert.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/PaletteItems.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/input/Menu.h"
#include "level-document/EditerLevelCfg.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

constexpr float kOptionRowY = 75;
constexpr int kSimulatedMoves = 100;
constexpr float kSmallBoxWidth = 50;
// The boxes take one digit for a moving tile's speed and three for a coffer's keys.
constexpr int kMostSpeed = 9;
constexpr int kMostKeys = 999;

// The order is the numbering: toInt of a value keys specialMenus, and selectedSpecialType is cast
// back to this type, so a kind put in the middle would shift those after it.
enum class Special { Blanket = 0, Tarp, Louvers, Conveyor, MovableTile, Bubble, Coffer };

}  // namespace

void LevelEditerLayer::createSpecialOptionMenus(Node* container) {
    const float y = rowY(kOptionRowY);
    const auto optionContainer = [&](Special type) {
        Node* node = createEmptyContainer(container);
        specialMenus.put(toInt(type), node);
        return node;
    };
    const auto blockTouches = [this](bool editing) { editBoxEditing = editing; };

    // The first number of each entry is the value the row writes to its flag, so it has to agree
    // with the mode constants that specialBegan tests: here 0 adds, 1 deletes and 2 edits.
    createPlacedRow(optionContainer(Special::Blanket), {{0, "增加", 50}, {1, "删除", 100}, {2, "编辑", 150}},
                    bindMember(tools_.blanketFlag), y);

    Node* tarp = optionContainer(Special::Tarp);
    // The numbers are TileDirection values, since specialBegan casts tarpRopeDirection straight to
    // that type.
    tarpRopeDirectionMenu = createPlacedRow(tarp, {{1, "上", 230}, {4, "下", 260}, {2, "左", 290}, {8, "右", 320}},
                                            bindMember(tools_.tarpRopeDirection), y);
    tarpRopeValueMenu = createPlacedRow(tarp, {{0, "空", 350}, {1, "Lv1", 385}, {2, "Lv2", 420}, {3, "Lv3", 455}},
                                        bindMember(tools_.tarpRopeValue), y);
    tarpRopeDirectionMenu->setVisible(false);
    tarpRopeValueMenu->setVisible(false);
    // The rope's side and level show only while ropes are tied.
    createPlacedRow(tarp, {{0, "增加", 30}, {1, "删除", 70}, {2, "删除\n整个", 110}, {3, "绳索", 150}},
                    bindMember(tools_.tarpFlag), y, [this](int) {
                        const bool ropes = tools_.tarpFlag == kTarpRopeMode;
                        tarpRopeDirectionMenu->setVisible(ropes);
                        tarpRopeValueMenu->setVisible(ropes);
                    });

    createPlacedRow(optionContainer(Special::Louvers), {{0, "一级", 50}, {1, "二级", 100}, {2, "删除", 150}},
                    bindMember(tools_.louversFlag), y);

    Node* conveyor = optionContainer(Special::Conveyor);
    // The belt flag is read as yes or no, so 1 adds and 0 deletes, unlike the other rows, where 0
    // adds. Changing the mode gives up the points laid so far.
    createPlacedRow(conveyor, {{1, "增加", 50}, {0, "删除", 100}}, bindMember(tools_.addConveyorFlag), y,
                    [this](int) { clearAddPoints(); });
    addTitleButton(conveyor, "完成", {200, y}, [this](MenuItem*) { addConveyorDone(); });
    addTitleButton(conveyor, "取消", {250, y}, [this](MenuItem*) { clearAddPoints(); });

    Node* movable = optionContainer(Special::MovableTile);
    createPlacedRow(movable, {{0, "增加", 50}, {1, "删除", 100}, {5, "查看", 150}}, bindMember(tools_.movableTileFlag),
                    y, [this](int) { clearAddPoints(); });
    addTitleButton(movable, "完成", {250, y}, [this](MenuItem*) { addMovableTileDone(); });
    addTitleButton(movable, "取消", {300, y}, [this](MenuItem*) { clearAddPoints(); });
    movableTileSpeedEditBox = createNumberBox(movable, {400, y}, kSmallBoxWidth, {1, [] { return kMostSpeed; }},
                                              tools_.movableTileSpeed, blockTouches, {"移动速度", "速度"});

    createPlacedRow(optionContainer(Special::Bubble), {{0, "增加", 50}, {1, "删除", 100}},
                    bindMember(tools_.bubbleFlag), y);

    Node* coffer = optionContainer(Special::Coffer);
    createPlacedRow(coffer, {{0, "增加", 25}, {1, "删除", 65}, {2, "删除\n整个", 105}, {3, "锁", 145}},
                    bindMember(tools_.cofferFlag), y);
    cofferCollectEditBox = createNumberBox(coffer, {345, y}, kSmallBoxWidth, {1, [] { return kMostKeys; }},
                                           tools_.cofferCollectCount, blockTouches, {"收集", "数量"});
}

// Runs from the finish button and from conveyorBegan when the path closes into a loop. A pending
// path of another kind adds no belt, yet the points are cleared either way.
void LevelEditerLayer::addConveyorDone() {
    if (pendingPath.kind() == PendingPath::Kind::Conveyor) {
        edits_->addConveyor(pendingPath.corners());
        redrawEdits();
    }
    clearAddPoints();
}

void LevelEditerLayer::addMovableTileDone() {
    if (tools_.movableTileFlag != 0 || pendingPath.kind() != PendingPath::Kind::MovableTile) return;
    // The checks need the whole track, cell by cell; the document is given only the corners.
    const TilePoints cells = pendingPath.cells();
    // A track of one cell leaves nowhere to move. Returning here, as on a clash below, keeps the
    // pending points so that the path can be continued.
    if (cells.size() < 2) {
        VTSystemAlert::create("错误", "移动格子移动轨迹只有一格，不能添加，请检查")->show();
        return;
    }
    // Plays the new tile against the existing ones for moves 0 to 99. Tracks may share cells; what
    // counts is two tiles standing on the same cell at the same move. A cell taken by one on move
    // 3 and by the other on move 5 is accepted, but both on move 3 is refused.
    for (int move = 0; move < kSimulatedMoves; ++move) {
        const auto mine = EditerMovableTileCfg::getNextTilePoint(cells, move, tools_.movableTileSpeed);
        for (const MovableTileCfg* other : levelCfg->getMovableTileCfgs().records()) {
            const auto theirs =
                EditerMovableTileCfg::getNextTilePoint(other->getAllTilePoints(), move, other->getMoveSpeed());
            if (mine && theirs && *mine == *theirs) {
                VTSystemAlert::create("错误", "移动格子移动轨迹有交集，不能添加，请检查")->show();
                return;
            }
        }
    }
    edits_->addMovableTile(tools_.movableTileSpeed, pendingPath.corners());
    redrawEdits();
    clearAddPoints();
}

}  // namespace plumvale

namespace plumvale {
namespace {

constexpr Color kBlanketDragColor{255, 0, 0, 100};

// The modes of the special tools, as their option rows number them.
constexpr int kAdd = 0;
constexpr int kDelete = 1;
// The value 2 deletes the whole area for tarps and coffers, deletes for louvers and edits for
// blankets, so a mode constant has meaning only next to its own flag.
constexpr int kDeleteWhole = 2;
constexpr int kTarpRopes = 3;
constexpr int kLouversDelete = 2;
constexpr int kBlanketEdit = 2;
constexpr int kCofferLock = 3;
constexpr int kMovableTileView = 5;

}  // namespace

// Handles the first touch on a cell for the selected kind. Some modes edit the document at once;
// those that span an area only note the start cell, and specialEnded or dropBlanket completes
// them. The result is true except where the belt or moving tile handler returns false.
bool LevelEditerLayer::specialBegan(TilePoint cell) {
    const EditerToolState& t = tools_;
    switch (static_cast<Special>(t.selectedSpecialType)) {
        case Special::Blanket:
            if (t.blanketFlag == kAdd) {
                if (!blanketDragNode) {
                    blanketDragNode = ColorLayer::create(kBlanketDragColor, {tileSize(), tileSize()});
                    // The node is placed by its corner, so half a tile is taken off the cell's
                    // middle.
                    blanketDragNode->setPosition(TilePositionUtil::getTilePosition(cell) -
                                                 Vec2(tileSize(), tileSize()) / 2);
                    boardLayer->addNodeToContainer(blanketDragNode, TileBoardZOrder::Top);
                }
                blanketStartPoint = cell;
            } else if (t.blanketFlag == kDelete) {
                edits_->removeBlanketAt(cell);
            } else if (t.blanketFlag == kBlanketEdit) {
                if (BlanketDataCfg* blanket = levelCfg->getBlanketDataCfg(cell.getRow(), cell.getCol())) {
                    openBlanketAlert(blanket);
                }
            }
            return true;
        case Special::Tarp:
            // Adding and deleting both work on the dragged area, so neither changes the document
            // yet.
            if (t.tarpFlag == kAdd || t.tarpFlag == kDelete) {
                dragStartPoint = cell;
            } else if (t.tarpFlag == kDeleteWhole) {
                edits_->removeTarpAt(cell);
            } else if (t.tarpFlag == kTarpRopes) {
                edits_->setTarpRope(cell, static_cast<TileDirection>(t.tarpRopeDirection), t.tarpRopeValue);
            }
            return true;
        case Special::Louvers:
            if (t.louversFlag == kLouversDelete) {
                edits_->removeLouversAt(cell);
            } else if (edits_->isTiled(cell)) {
                dragStartPoint = cell;
            }
            return true;
        case Special::Conveyor: return conveyorBegan(cell);
        case Special::MovableTile: return movableTileBegan(cell);
        case Special::Bubble:
            if (t.bubbleFlag == kAdd) {
                edits_->setBubbleAt(cell);
            } else {
                edits_->clearBubbleAt(cell);
            }
            return true;
        case Special::Coffer:
            if (t.cofferFlag == kAdd || t.cofferFlag == kDelete) {
                dragStartPoint = cell;
            } else if (t.cofferFlag == kDeleteWhole) {
                edits_->removeCofferAt(cell);
            } else if (t.cofferFlag == kCofferLock) {
                edits_->lockCoffer(cell, t.cofferCollectCount);
            }
            return true;
    }
    return true;
}

bool LevelEditerLayer::conveyorBegan(TilePoint cell) {
    // Deleting takes a single touch and reports false, while adding reports true even when offer
    // turns the cell down.
    if (!tools_.addConveyorFlag) {
        edits_->removeConveyorAt(cell);
        return false;
    }
    if (pendingPath.kind() != PendingPath::Kind::Conveyor) pendingPath.start(PendingPath::Kind::Conveyor);
    pendingPath.offer(*levelCfg, cell);
    // A loop needs at least two corners because a lone first corner equals itself. Corners (0,0),
    // (0,3), (3,3), (3,0), (0,0) end where they began and add the belt without the finish button.
    const TilePoints corners = pendingPath.corners();
    // Touching the first corner again closes the loop, and that finishes the belt.
    if (corners.size() >= 2 && corners.front() == corners.back()) {
        addConveyorDone();
        return true;
    }
    updateAddPoints(corners);
    return true;
}

bool LevelEditerLayer::movableTileBegan(TilePoint cell) {
    if (tools_.movableTileFlag == kDelete) {
        edits_->removeMovableTileAt(cell);
        return true;
    }
    if (tools_.movableTileFlag == kMovableTileView) {
        // Viewing marks the points of the stored track and leaves pendingPath alone.
        if (const MovableTileCfg* tile = edits_->movableTileCovering(cell)) updateAddPoints(tile->getTilePoints());
        return true;
    }
    if (tools_.movableTileFlag != kAdd) return true;
    if (pendingPath.kind() != PendingPath::Kind::MovableTile) {
        // A moving tile starts on a cell without ground, which it brings.
        if (edits_->isTiled(cell)) return false;
        // The cell is cleared once, for the start of the track; later cells skip this block and
        // are judged by offer alone.
        edits_->clearCellForMovableTile(cell);
        pendingPath.start(PendingPath::Kind::MovableTile);
    }
    if (!pendingPath.offer(*levelCfg, cell)) return false;
    updateAddPoints(pendingPath.corners());
    return true;
}

}  // namespace plumvale

namespace plumvale {

// Completes a drag from its first and last cell. Blankets are completed by dropBlanket instead,
// and belts, moving tiles and bubbles have already acted on touch.
void LevelEditerLayer::specialEnded(TilePoint start, TilePoint end) {
    switch (static_cast<Special>(tools_.selectedSpecialType)) {
        case Special::Tarp: edits_->createNewTarpDataCfg(start, end); break;
        case Special::Louvers: edits_->createNewLouversDataCfg(start, end); break;
        case Special::Coffer:
            if (tools_.cofferFlag == kAdd) edits_->addCofferDataCfg(start, end);
            if (tools_.cofferFlag == kDelete) edits_->deleteCofferDataCfg(start, end);
            break;
        default: break;
    }
}

// Needs blanketStartPoint and blanketDragNode, which specialBegan sets in the adding mode.
void LevelEditerLayer::stretchBlanket(TilePoint corner) {
    const TilePoint start = *blanketStartPoint;
    // Both end cells count, hence the 1, and the absolute value lets the drag run either way:
    // columns 2 to 5, or 5 to 2, give a width of 4 tiles.
    const float width = tileSize() * static_cast<float>(std::abs(corner.getCol() - start.getCol()) + 1);
    const float height = tileSize() * static_cast<float>(std::abs(corner.getRow() - start.getRow()) + 1);
    blanketDragNode->setContentSize({width, height});
    // The mean of the two cell middles is the middle of the area. For columns 2 and 5 it falls at
    // 3.5; taking off half of 4 tiles gives 1.5, the outer edge of column 2.
    const Vec2 middle = (TilePositionUtil::getTilePosition(start) + TilePositionUtil::getTilePosition(corner)) / 2;
    blanketDragNode->setPosition(middle - Vec2(width, height) / 2);
}

void LevelEditerLayer::dropBlanket(TilePoint end) {
    if (tools_.selectedSpecialType != toInt(Special::Blanket) || tools_.blanketFlag != kAdd) return;
    redrawEdits();
    // The options open only for a blanket that was made; a null result opens nothing.
    if (BlanketDataCfg* blanket = edits_->createNewBlanketDataCfg(*blanketStartPoint, end)) openBlanketAlert(blanket);
}

}  // namespace plumvale
