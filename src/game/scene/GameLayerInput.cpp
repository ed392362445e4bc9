/*
 * Turns touches and the back key into board moves, booster strikes or the quit alert. onTouchBegan
 * keeps in touchAccepted_ whether the board took the touch, and the later handlers follow that
 * answer: a touch the board did not take ends in endBoosterTouch. The switches for the layer, its
 * HUD bars and its touch input live here too, and pausing also stops the nodes.
 */
#include "board/ItemLayer.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/HudControls.h"
#include "game/scene/Tutorial.h"
#include "level/Level.h"
#include "ui/Kit.h"

namespace plumvale {

bool GameLayer::isTouchAllowedAt(Vec2 point) const {
    return !itemLayer_->isTouchLocked() && tutorial_->canTouchAt(itemLayer_->getTilePoint(point));
}

bool GameLayer::onTouchBegan(Touch& touch) {
    controls_->closePopUps();
    if (itemLayer_->isTouchLocked()) return false;
    touchAccepted_ = false;
    if (!isTouchAllowedAt(touch.location())) return true;

    // A hammer leaves touchAccepted_ false, so the strike happens on release, through
    // endBoosterTouch, at the tile where the finger lifts.
    if (controls_->isHammerSelected()) {
        itemLayer_->clearSelectedElementNode();
    } else {
        touchAccepted_ = itemLayer_->didTouchBeganAtPoint(touch.location(), controls_->isSwapSelected());
    }
    return true;
}

void GameLayer::onTouchMoved(Touch& touch) {
    if (!touchAccepted_ || !isTouchAllowedAt(touch.location())) return;
    itemLayer_->didTouchMovedAtPoint(touch.location(), controls_->isSwapSelected());
}

void GameLayer::onTouchEnded(Touch& touch) {
    if (!isTouchAllowedAt(touch.location())) return;
    // The exchange clears the flag, so one accepted touch ends on the board only once.
    if (std::exchange(touchAccepted_, false)) {
        itemLayer_->didTouchEndedAtPoint(touch.location(), controls_->isSwapSelected());
    } else {
        endBoosterTouch(touch.location());
    }
}

/// A touch beside the board puts the booster back. One that finds nothing to work on leaves it in the player's hand.
void GameLayer::endBoosterTouch(Vec2 point) {
    const TilePoint cell = itemLayer_->getTilePoint(point);
    // The swap booster fails this test, since it works through the item layer's touch methods.
    // Here it can only be put back.
    if (controls_->isHammerSelected() && level_->checkTileIndexValid(cell.getRow(), cell.getCol())) {
        itemLayer_->useBoosterAt(cell.getRow(), cell.getCol(), controls_->getSelectedBoosterType());
    } else if (!level_->checkTileValid(cell.getRow(), cell.getCol())) {
        controls_->resetSelectedBoosterMenuItem();
    }
}

bool GameLayer::mayQuit() const {
    // A reshuffle that waits for the combo banner counts as busy too, although the board may
    // already be at rest.
    const bool isBusy = !itemLayer_->isAtRest() || itemLayer_->isTouchLocked() || shuffling_ || reshufflePending_;
    return !isBusy && !isDecided() && !hasEnded();
}

void GameLayer::onKeyBackClicked() {
    // The back key does nothing during a tutorial or under an open alert.
    if (!mayQuit() || tutorial_->isGuideLevel() || hasAlert()) return;
    showQuitLevelAlert();
}

void GameLayer::setHubLayersEnabled(bool enabled) {
    if (enabled) {
        topHubLayer_->enable();
        bottomHubLayer_->enable();
    } else {
        topHubLayer_->unable();
        bottomHubLayer_->unable();
    }
}

void GameLayer::pauseGameLayer() {
    gamePaused_ = true;
    disableGameLayer();
    NodeUtil::pauseAllNodes(this);
}

void GameLayer::resumeGameLayer() {
    gamePaused_ = false;
    enableGameLayer();
    NodeUtil::resumeAllNodes(this);
}

void GameLayer::enableGameLayer() {
    enableLayer();
    setHubLayersEnabled(true);
    enableTouch();
}

void GameLayer::disableGameLayer() {
    disableLayer();
    setHubLayersEnabled(false);
    disableTouch();
}

}  // namespace plumvale
