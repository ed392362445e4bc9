// The dialogs that a touch opens on an object of the board, and what the canvas draws again when they close.

#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/dialogs/EditerBlanketInfoAlert.h"
#include "editor/dialogs/EditerColorAlerts.h"
#include "editor/dialogs/EditerMysteryBoxInfoAlert.h"
#include "editor/dialogs/TileGeneratorEditerAlert.h"
#include "level-document/EditerAreaCfgs.h"
#include "level-document/EditerLevelCfg.h"
#include "level-document/EditerTileCfgs.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"

namespace plumvale {

// Returns true only when a dialog was put up. A cell without a tile, a tile that is no entrance or
// an alert that could not be created gives false and leaves the canvas as it was.
bool LevelEditerLayer::openTileGeneratorAlert(TilePoint cell) {
    EditerTileDataCfg* tile = levelCfg->getEditerTileDataCfg(cell.getRow(), cell.getCol());
    if (!tile || tile->getTileType() != TileType::Entrance) return false;
    TileGeneratorEditerAlert* alert = TileGeneratorEditerAlert::createWithLevelCfg(levelCfg, tile);
    if (!alert) return false;
    showObjectAlert(alert);
    return true;
}

void LevelEditerLayer::openBlanketAlert(BlanketDataCfg* blanket) {
    // The dialog edits the EditerBlanketDataCfg subclass. A null pointer or a record of another
    // class casts to null, and then no dialog opens.
    auto* editable = dynamic_cast<EditerBlanketDataCfg*>(blanket);
    EditerBlanketInfoAlert* alert = editable ? EditerBlanketInfoAlert::createWithLevelCfg(levelCfg, editable) : nullptr;
    if (alert) showObjectAlert(alert);
}

void LevelEditerLayer::openMysteryBoxAlert(MysteryBoxDataCfg* box) {
    if (EditerMysteryBoxInfoAlert* alert = EditerMysteryBoxInfoAlert::createWithCfg(box)) showObjectAlert(alert);
}

void LevelEditerLayer::openDiceColorAlert() {
    if (EditerDiceColorAlert* alert = EditerDiceColorAlert::createWithCfg(levelCfg)) showObjectAlert(alert);
}

void LevelEditerLayer::setDiceColorCfg(MenuItem* /*sender*/) {
    openDiceColorAlert();
}

void LevelEditerLayer::openSodaColorAlert(SodaDataCfg* soda) {
    if (EditerSodaColorAlert* alert = EditerSodaColorAlert::createWithCfg(soda)) showObjectAlert(alert);
}

void LevelEditerLayer::openDoughnutColorAlert(DoughnutPlatterDataCfg* platter) {
    if (auto* alert = EditerDoughnutColorAlert::createWithCfg(platter, levelCfg->getInitItemColors())) {
        showObjectAlert(alert);
    }
}

void LevelEditerLayer::showObjectAlert(VTAlertBase* alert) {
    // Set before the alert is shown, so that a dismissal finds it in place. The lambda keeps a
    // plain pointer to this layer, so it must not run after the layer has gone.
    alert->didDismissCallback = [this](VTAlertBase* closed) { onAlertDidDismiss(closed); };
    alert->showInNode(this);
}

// One handler serves all the dialogs above and tells them apart by their class. Most branches only
// note in the edits what has to be drawn again, and the call at the end does the drawing.
void LevelEditerLayer::onAlertDidDismiss(VTAlertBase* alert) {
    // A deleted rule sends every entrance that used it back to rule 0, not only the one touched.
    if (dynamic_cast<TileGeneratorEditerAlert*>(alert)) edits_->redrawEntrances();
    if (auto* blanket = dynamic_cast<EditerBlanketInfoAlert*>(alert)) {
        const EditerBlanketDataCfg* cfg = blanket->getBlanketDataCfg();
        edits_->redraw().blankets.emplace(cfg->getRow(), cfg->getCol());
    }
    if (auto* dialog = dynamic_cast<EditerMysteryBoxInfoAlert*>(alert)) {
        if (MysteryBoxDataCfg* box = dialog->getMysteryBoxDataCfg()) {
            // Noted whether or not the dialog changed anything, since the handler is not told.
            edits_->redraw().element(box->getTilePoint());
            // The level's default box follows the box's mark.
            const bool isDefault = levelCfg->getDefaultMysteryBoxDataCfg() == box;
            // The setters run only when mark and default disagree. A marked box that is not yet
            // the default takes its place, and the default box whose mark was taken off leaves the
            // level with none. An unmarked box that was not the default changes nothing.
            if (box->isDefaultCfg() && !isDefault) levelCfg->setDefaultMysteryBoxDataCfg(box);
            if (!box->isDefaultCfg() && isDefault) levelCfg->setDefaultMysteryBoxDataCfg(nullptr);
        }
    }
    if (dynamic_cast<EditerDiceColorAlert*>(alert)) updateDiceColor();
    if (auto* soda = dynamic_cast<EditerSodaColorAlert*>(alert))
        edits_->redraw().element(soda->getSodaDataCfg()->getTilePoint());
    if (auto* doughnuts = dynamic_cast<EditerDoughnutColorAlert*>(alert)) {
        edits_->redraw().element(doughnuts->getDoughnutPlatterDataCfg()->getTilePoint());
    }
    // Has to come last, after the branches have noted their cells, or this dismissal's changes
    // would not be in what it draws.
    redrawEdits();
}

}  // namespace plumvale
