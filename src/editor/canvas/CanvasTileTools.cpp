// The buttons of the tile, cover and path palettes, which act on the whole board.

#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/action/Actions.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/PathCfgs.h"

namespace plumvale {
namespace {

constexpr float kUnblockSeconds = 0.2f;
constexpr int kLockTag = 999;
constexpr std::uint8_t kHalfClear = 128;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

void LevelEditerLayer::setHiddenCover() {
    // Flips the setting held by CanvasDrawings, then applies it to the nodes that already exist.
    // An opacity of 128 out of 255 is about half.
    CanvasDrawings::setHiddenCover(!CanvasDrawings::isHiddenCover());
    const std::uint8_t opacity = CanvasDrawings::isHiddenCover() ? kHalfClear : kOpaque;
    CanvasDrawings& d = *drawings_;
    for (const auto& [key, node] : d.elementNodes) {
        const ElementDataCfg* element = levelCfg->getElementDataCfg(key);
        // Of an element's drawing only the child under kLockTag fades, and only for the two grass
        // locks; an element without that child is skipped.
        const bool hides = element && (element->getLockedType() == LockedType::ToughGrass ||
                                       element->getLockedType() == LockedType::Grass);
        if (Node* lock = hides ? node->getChildByTag(kLockTag) : nullptr) lock->setOpacity(opacity);
    }
    for (const auto& [key, node] : d.topCoverNodes) {
        // The key packs a cell as row times kTileKeyStride plus column, so the division gives the
        // row and the remainder the column.
        const TileDataCfg* tile = levelCfg->getTileDataCfgAt(key / kTileKeyStride, key % kTileKeyStride);
        if (tile && tile->getTopTileCoverType() == CoverType::Cloud) node->setOpacity(opacity);
    }
    for (const BoardMap<Node>* nodes : {&d.blanketNodes, &d.tarpNodes, &d.louversNodes, &d.cofferNodes}) {
        for (Node* node : nodes->records()) node->setOpacity(opacity);
    }
}

void LevelEditerLayer::redrawRows() {
    boardLayer->updateTileMap(levelCfg->getTileMapWidth(), levelCfg->getTileMapHeight());
    applyScrolling();
    // Every row's drawings follow the new height, the clouds and arrows too.
    drawings_->refreshAll();
    // Everything has just been redrawn, so the pending redraw is taken and dropped; otherwise the
    // next redrawEdits would repeat it.
    edits_->takeRedraw();
    removeTargetMarks();
}

void LevelEditerLayer::addRowMenuItemAction() {
    edits_->addRow();
    redrawRows();
}

void LevelEditerLayer::deleteRowMenuItemAction() {
    // Read before the deletion lowers the height: 12 rows give row 11. The layer's own target
    // lists lose that row's cells too, but only if the row was really deleted.
    const int bottom = levelCfg->getTileMapHeight() - 1;
    if (!edits_->deleteRow()) return;
    std::erase_if(drinkSpawnTargetPoints, [bottom](TilePoint cell) { return cell.getRow() == bottom; });
    std::erase_if(pinataDefaultTargetPoints, [bottom](TilePoint cell) { return cell.getRow() == bottom; });
    redrawRows();
}

void LevelEditerLayer::autoAddCoverAction() {
    edits_->autoAddCover();
    redrawEdits();
}

void LevelEditerLayer::autoClearCoverAction() {
    edits_->autoClearCover();
    redrawEdits();
}

void LevelEditerLayer::setPopsicleDirection() {
    constexpr int kDirections = 4;
    // Steps 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 is 1. A value outside 1 to 4 stays as it is.
    if (tools_.popsicleDirection >= 1 && tools_.popsicleDirection <= kDirections) {
        tools_.popsicleDirection = tools_.popsicleDirection % kDirections + 1;
    }
}

void LevelEditerLayer::unblockTouchesSoon() {
    // The flag is cleared after the delay and not at once, so a touch arriving in the same moment
    // still finds editBoxEditing set.
    run(act::after(kUnblockSeconds, [this] { editBoxEditing = false; }));
}

void LevelEditerLayer::addPathDone() {
    if (!tools_.addPathFlag) return;
    // Only a pending animal path is added, but the points are cleared for any kind once
    // addPathFlag is set.
    if (pendingPath.kind() == PendingPath::Kind::AnimalPath) {
        edits_->addAnimalPath(pendingPath.corners());
        redrawEdits();
    }
    clearAddPoints();
}

}  // namespace plumvale
