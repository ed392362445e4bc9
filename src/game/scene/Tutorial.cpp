/*
 * Puts a guide layer over the scene on a guided main level, answers its questions about the board
 * and the bars, and passes on what the player does. `startGuide` connects the layer and shows it;
 * its end callback leads to `didEndGuide`, which hands over to the start bonuses through the
 * board. A level without a guide goes straight to that last step. `guideLayer_` is the shared
 * state: while it is null, the forwarding calls have no one to tell.
 */
#include "game/scene/Tutorial.h"

#include "board/ItemLayer.h"
#include "board/views/elements/ElementNode.h"
#include "game/boosters/GameBoosterMenuItem.h"
#include "game/guide/GuideLayer.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/SceneOrder.h"
#include "game/scene/StartBonuses.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "level/tiles/AnimalPathData.h"
#include "ui/Kit.h"

namespace plumvale {

// Reads the level at once, so the scene must have its level before this is built.
Tutorial::Tutorial(GameLayer& scene)
    : scene_(scene),
      isGuideLevel_(scene.getLevel()->getLevelType() == LevelType::Main && scene.getLevel()->getLevelCfg()->isGuide()) {
}

void Tutorial::startGuide() {
    guideLayer_ = isGuideLevel_ ? GuideLayer::createWithLevelID(scene_.getLevel()->getLevelID()) : nullptr;
    // A guided level for which no layer could be made ends here too, so the start bonuses are
    // reached in any case.
    if (!guideLayer_) return didEndGuide();
    // Before the layer joins the scene, so that it can ask for positions from its first moment
    // there.
    connect(*guideLayer_);
    scene_.addChild(guideLayer_, scene_order::kGuide);
    scene_.enableTouch();
}

void Tutorial::connect(GuideLayer& guide) {
    // The callbacks keep this pointer and are answered when called, not now: positions are
    // current, but the board must live as long as the guide may ask.
    ItemLayer* board = scene_.getItemLayer();
    guide.tilePositionCallback = std::bind_front(&ItemLayer::getTilePositionToWorldSpace, board);
    guide.tileSizeCallback = std::bind_front(&ItemLayer::getTileSize, board);
    guide.exitTilePointsCallback = [this] { return exitTilePoints(); };
    guide.specialTilePointsCallback = [this] { return specialTilePoints(); };
    guide.boardBoxCallback = [this] { return boardBox(); };
    guide.boardCellsCallback = [this] { return playableCellBoxes(); };
    guide.barsCallback = [this] { return barBoxes(); };
    guide.boosterBarCallback = [this] { return scene_.getBottomHubLayer()->getWorldReach(); };
    guide.maskGoalsBgCallback = [this] { return scene_.getTopHubLayer()->getGoalsBgSprite(); };
    guide.maskMovesBgCallback = [this] { return scene_.getTopHubLayer()->getMovesBgSprite(); };
    guide.maskAnimalNodeCallback = [this] { return findAnimalNode(); };
    guide.maskBoosterMenuItemCallback = [this](BoosterType type) {
        return scene_.getBottomHubLayer()->getBoosterMenuItem(type);
    };
    guide.endGuideCallback = [this] { didEndGuide(); };
}

TilePoints Tutorial::exitTilePoints() const {
    const Level& level = *scene_.getLevel();
    TilePoints exits;
    for (const TilePoint cell : level.getWindowCells()) {
        if (level.getTileTypeAt(cell.getRow(), cell.getCol()) == TileType::Exit) exits.push_back(cell);
    }
    return exits;
}

// Goes by the level's data, not by the nodes on the board.
TilePoints Tutorial::specialTilePoints() const {
    const Level& level = *scene_.getLevel();
    TilePoints specials;
    for (const TilePoint cell : level.getWindowCells()) {
        const ElementData* piece = level.getElementDataAt(cell);
        if (piece && piece->isEffect()) specials.push_back(cell);
    }
    return specials;
}

Rect Tutorial::cellBox(TilePoint cell) const {
    const ItemLayer& board = *scene_.getItemLayer();
    const Size tile(board.getTileSize(), board.getTileSize());
    // The board gives a tile's centre, a box needs its corner: a tile of 80 centred at (200, 300)
    // starts at (160, 260).
    return {board.getTilePositionToWorldSpace(cell.getRow(), cell.getCol()) - tile.center(), tile};
}

Rect Tutorial::boardBox() const {
    // Starts with no box at all, because joining onto an empty one at the origin would stretch the
    // result to there. Without cells the result is an empty box.
    std::optional<Rect> box;
    for (const TilePoint cell : scene_.getLevel()->getWindowCells())
        box = box ? box->united(cellBox(cell)) : cellBox(cell);
    return box.value_or(Rect());
}

std::vector<Rect> Tutorial::playableCellBoxes() const {
    const Level& level = *scene_.getLevel();
    std::vector<Rect> cells;
    for (const TilePoint cell : level.getWindowCells()) {
        // Window cells without a valid tile are left out here, though `boardBox` spans them.
        if (level.checkTileValid(cell.getRow(), cell.getCol())) cells.push_back(cellBox(cell));
    }
    return cells;
}

std::vector<Rect> Tutorial::barBoxes() const {
    const GameTopHubLayer& hud = *scene_.getTopHubLayer();
    std::vector<Rect> bars;
    for (const Node* bar : {hud.getGoalsBgSprite(), hud.getMovesBgSprite()}) {
        // A bar without a background is skipped, so the list may hold fewer than two boxes.
        if (bar) bars.push_back(bar->getWorldBox());
    }
    return bars;
}

// Null when the level has no animal path, when the path has no current cell, or when that cell
// holds something other than the animal.
Node* Tutorial::findAnimalNode() const {
    const AnimalPathData* path = scene_.getLevel()->getAnimalPathData();
    const TilePoint* cell = path ? path->getAnimalTilePoint() : nullptr;
    ElementNode* node = cell ? scene_.getItemLayer()->getElementNode(*cell) : nullptr;
    return node && node->getElementType() == ElementType::Animal ? node : nullptr;
}

// Runs once the guide ends, and directly when there was none. Touch is turned off again, and the
// bonuses are told to wait before the board is asked to check itself; the other way round, the
// check could pass before anyone waits for it.
void Tutorial::didEndGuide() {
    isGuideLevel_ = false;
    // The member is cleared at once, so later calls no longer reach the guide, while the layer
    // itself stays for another second. It therefore outlives the callback it is making.
    if (guideLayer_) std::exchange(guideLayer_, nullptr)->run(act::sequence(act::delay(1), act::removeSelf()));
    scene_.disableTouch();
    // Through the board even when it is still, so that a level which the tutorial has decided is given nothing.
    scene_.startBonuses().waitForBoard();
    scene_.getItemLayer()->checkDidRepairElementNodes();
}

void Tutorial::skip() {
    // Ends through the layer, not by calling `didEndGuide` from here.
    if (guideLayer_) guideLayer_->endGuide();
}

bool Tutorial::isBetweenSteps() const {
    return guideLayer_ && guideLayer_->isBetweenSteps();
}

bool Tutorial::canTouchAt(TilePoint cell) const {
    // Without a guide no cell is barred.
    return !guideLayer_ || guideLayer_->canTouchAt(cell);
}

void Tutorial::didExchangeElementNodes() {
    if (guideLayer_) guideLayer_->didExchangeElementNodes();
}

void Tutorial::didRepairElementNodes() {
    if (guideLayer_) guideLayer_->didRepairElementNodes();
}

void Tutorial::didClickBoosterMenuItem(BoosterType type) {
    if (guideLayer_) guideLayer_->didClickBoosterMenuItem(type);
}

void Tutorial::didUseBooster() {
    if (guideLayer_) guideLayer_->didUseBooster();
}

}  // namespace plumvale
