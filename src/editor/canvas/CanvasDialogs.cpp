// The dialogs that a touch opens on an object of the board, and what the canvas draws again when they close.

#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/dialogs/EditerBlanketInfoAlert.h"
#include "editor/dialogs/TileGeneratorEditerAlert.h"
#include "editor/document/EditerAreaCfgs.h"
#include "editor/document/EditerLevelCfg.h"
#include "editor/document/EditerTileCfgs.h"

namespace plumvale {

bool LevelEditerLayer::openTileGeneratorAlert(TilePoint cell) {
    EditerTileDataCfg* tile = levelCfg->getEditerTileDataCfg(cell.getRow(), cell.getCol());
    if (!tile || tile->getTileType() != TileType::Entrance) return false;
    TileGeneratorEditerAlert* alert = TileGeneratorEditerAlert::createWithLevelCfg(levelCfg, tile);
    if (!alert) return false;
    alert->didDismissCallback = [this](VTAlertBase* closed) { onAlertDidDismiss(closed); };
    alert->showInNode(this);
    return true;
}

void LevelEditerLayer::openBlanketAlert(BlanketDataCfg* blanket) {
    auto* editable = dynamic_cast<EditerBlanketDataCfg*>(blanket);
    EditerBlanketInfoAlert* alert = editable ? EditerBlanketInfoAlert::createWithLevelCfg(levelCfg, editable) : nullptr;
    if (!alert) return;
    alert->didDismissCallback = [this](VTAlertBase* closed) { onAlertDidDismiss(closed); };
    alert->showInNode(this);
}

void LevelEditerLayer::onAlertDidDismiss(VTAlertBase* alert) {
    // A deleted rule sends every entrance that used it back to rule 0, not only the one touched.
    if (dynamic_cast<TileGeneratorEditerAlert*>(alert)) edits_->redrawEntrances();
    if (auto* blanket = dynamic_cast<EditerBlanketInfoAlert*>(alert)) {
        const EditerBlanketDataCfg* cfg = blanket->getBlanketDataCfg();
        edits_->redraw().blankets.emplace(cfg->getRow(), cfg->getCol());
    }
    redrawEdits();
}

}  // namespace plumvale
