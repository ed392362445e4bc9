/*
 * Builds the node tree of a board and converts between cells, container points and layer points.
 * init creates the scroll layer before setTileMapSize, which sizes it, and the container before
 * the clipping node that goes into it. A cell gets its container position from TilePositionUtil,
 * and adding the scroll offset turns that into the layer position that effects use; getTilePoint
 * goes the opposite way. Delayed effects and scroll callbacks run as actions on this node, while
 * shakes run on the container.
 */
#include "board/TileBoardLayer.h"

#include "app/config/DataConfig.h"
#include "board/views/TileNode.h"
#include "board/views/TilePositionUtil.h"
#include "board/views/tiles/TileBgLayer.h"
#include "engine/action/Actions.h"
#include "engine/graphics/ClipNodes.h"
#include "engine/scene/View.h"
#include "ui/layout/Units.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

namespace {

// Distance per second: a glide over half this length takes half a second.
constexpr float kScrollSpeed = units(1200);
// Lets runShakeAction stop a running shake without touching other actions on the container.
constexpr int kShakeTag = 10'000;

void centreOn(Node* node, Vec2 position) {
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition(position);
}

}  // namespace

bool TileScrollLayer::init(Size viewSize, Size contentSize) {
    if (!VTScrollLayer::init(viewSize, contentSize)) return false;
    setCascadeOpacity(true);
    // Content hangs under the inner container, so a fade would stop there if only the layer itself
    // cascaded.
    getContainer()->setCascadeOpacity(true);
    return true;
}

bool TileBoardLayer::init(int cols, int rows) {
    setCascadeOpacity(true);
    if (View::size().height <= kWinSizeHeightForPad) setScale(kTileBoardLayerScaleForPad);

    // Starts with no size; setTileMapSize below gives it the real one.
    scrollLayer_ = TileScrollLayer::create({});
    scrollLayer_->setAnchorPoint(anchor::kBottomLeft);
    scrollLayer_->setClipToBounds(true);
    scrollLayer_->setDirection(VTScrollLayer::Direction::Vertical);
    scrollLayer_->setBounce(VTScrollLayer::Bounce::None);
    addChild(scrollLayer_);
    setTileMapSize(cols, rows);

    container_ = Node::create();
    container_->setCascadeOpacity(true);
    scrollLayer_->addChild(container_);

    clippingNode_ = StencilClip::create(Node::create());
    // Inverted, the clip hides its children where a stencil lies and draws them elsewhere. The
    // stencil starts empty, so nothing is hidden until addClippingStencil is called.
    clippingNode_->setInverted(true);
    clippingNode_->setCascadeOpacity(true);
    addNodeToContainer(clippingNode_, TileBoardZOrder::Waiting);

    animationLayer_ = AnimationLayer::create();
    addChild(animationLayer_);
    return true;
}

void TileBoardLayer::setTileMapSize(int cols, int rows) {
    tileMapWidth_ = cols;
    tileMapHeight_ = rows;
    // Must come before getBoardSize, which takes no arguments and answers for the grid set here.
    // That grid is kept outside this object, so the last board to be sized decides it.
    TilePositionUtil::setTileMapWithAndHeight(cols, rows);

    const Size content = TilePositionUtil::getBoardSize();
    const Size section =
        tileArea(kMaxTileHeight, kMaxTileWidth + 2) + Size(0, DataConfig::shareInstance()->boardBorder);
    // With exactly kMaxTileHeight rows the view equals its content and there is nothing to scroll.
    // One row more, and the view becomes a fixed section over longer content.
    setContentSize(rows > kMaxTileHeight ? section : content);
    scrollLayer_->setBoundSize(getContentSize());
    scrollLayer_->setScrollSize(content);
}

void TileBoardLayer::initTileBgLayer(Level* level) {
    showBackground(TileBgLayer::create(level));
}

void TileBoardLayer::initTileBgLayer(LevelCfg* cfg) {
    showBackground(createTileBgLayer(cfg));
}

// A subclass may supply another background here. Null is accepted: showBackground then just takes
// the old one away.
TileBgLayer* TileBoardLayer::createTileBgLayer(LevelCfg* cfg) {
    return TileBgLayer::create(cfg);
}

void TileBoardLayer::showBackground(TileBgLayer* background) {
    if (tileBgLayer_) tileBgLayer_->removeFromParent();
    tileBgLayer_ = background;
    if (!background) return;
    background->setCascadeOpacity(true);
    addNodeToContainer(background, TileBoardZOrder::Background);
}

Vec2 TileBoardLayer::getTilePositionToLayerSpace(TilePoint cell) const {
    return toLayerSpace(TilePositionUtil::getTilePosition(cell));
}

TilePoint TileBoardLayer::getTilePoint(Vec2 worldPoint) const {
    // Undoes toLayerSpace. With a scroll offset of -200, a touch at local height 50 lies at 50 -
    // (-200) = 250 in the container.
    return TilePositionUtil::getTilePoint(toLocal(worldPoint) - getScrollContentOffset());
}

void TileBoardLayer::setScrollContentOffset(float offsetY, std::function<void()> done) {
    // The scroll layer's offset is the negative of offsetY, so the sum is the distance left. Going
    // to 900 from an offset of -300 covers |900 - 300| = 600. At a distance of zero, `done` is
    // still run through an action and not called directly.
    const float seconds = std::abs(offsetY + getScrollContentOffset().y) / kScrollSpeed;
    scrollLayer_->setContentOffset({0, -offsetY}, seconds);
    if (done) run(act::after(seconds, std::move(done)));
}

void TileBoardLayer::addTileNode(TileNode* node, TileBoardZOrder layer, bool place) {
    if (!node) return;
    if (place) centreOn(node, node->getTileNodePosition());
    // The order depends on the row and column at this moment, so a node that changes cell needs
    // reorderTileNode afterwards.
    container_->addChild(node, getTileNodeZOrder(layer, node->getRow(), node->getCol()));
}

void TileBoardLayer::addNodeToContainer(Node* node, TileBoardZOrder layer) {
    container_->addChild(node, toInt(layer));
}

void TileBoardLayer::addNodeToContainer(Node* node, TileBoardZOrder layer, Vec2 position) {
    if (!node) return;
    centreOn(node, position);
    addNodeToContainer(node, layer);
}

void TileBoardLayer::reorderTileNode(TileNode* node, TileBoardZOrder layer) {
    // A view that has gone into the effects, or to the scene, is ordered by other numbers.
    if (!node || node->getParent() != container_) return;
    node->setZOrder(getTileNodeZOrder(layer, node->getRow(), node->getCol()));
}

void TileBoardLayer::addWaitingElement(Node* node, Vec2 position) {
    if (!node) return;
    centreOn(node, position);
    clippingNode_->addChild(node, toInt(TileBoardZOrder::Waiting));
}

void TileBoardLayer::addClippingStencil(TilePoint cell) {
    // Keeps one stencil to a cell. A second put under the same key would leave the first in the
    // clip, still hiding its cell, with no entry left to remove it by.
    removeClippingStencil(cell);
    Node* stencil = SpriteExt::createWithSpriteFrameName("TileBg/TileBg_1.png");
    centreOn(stencil, TilePositionUtil::getTilePosition(cell));
    clippingNode_->getStencil()->addChild(stencil);
    clippingStencils_.put(cell.getTilePointKey(), stencil);
}

void TileBoardLayer::removeClippingStencil(TilePoint cell) {
    // Finding nothing is an ordinary case, since addClippingStencil calls this for new cells too.
    if (Node* stencil = clippingStencils_.find(cell.getTilePointKey())) stencil->removeFromParent();
    clippingStencils_.erase(cell.getTilePointKey());
}

void TileBoardLayer::createGameAnimation(Vec2 position, GameAnimationType type, EffectZOrder zOrder) {
    animationLayer_->createGameAnimation(position, type, zOrder);
}

void TileBoardLayer::createGameAnimation(TilePoint cell, GameAnimationType type, EffectZOrder zOrder) {
    createGameAnimation(getTilePositionToLayerSpace(cell), type, zOrder);
}

void TileBoardLayer::delayCreateGameAnimation(float delay, Vec2 position, GameAnimationType type, EffectZOrder zOrder) {
    run(act::after(delay, [=, this] { createGameAnimation(position, type, zOrder); }));
}

void TileBoardLayer::delayCreateGameAnimation(float delay, TilePoint cell, GameAnimationType type,
                                              EffectZOrder zOrder) {
    // The cell is converted now, not when the effect plays, so a scroll during the delay does not
    // carry the effect along.
    delayCreateGameAnimation(delay, getTilePositionToLayerSpace(cell), type, zOrder);
}

void TileBoardLayer::addGameAnimation(Vec2 position, Node* animation, EffectZOrder zOrder) {
    animationLayer_->addGameAnimation(position, animation, zOrder);
}

void TileBoardLayer::addGameAnimation(TilePoint cell, Node* animation, EffectZOrder zOrder) {
    addGameAnimation(getTilePositionToLayerSpace(cell), animation, zOrder);
}

void TileBoardLayer::runShakeAction(ShakeLevel level, float delay) {
    // Equal levels are dropped as well, and `None` never gets past this test. The level is held
    // from the call on, so a strong shake still in its delay already blocks weaker ones.
    if (level <= shakeLevel_) return;
    container_->stopActionByTag(kShakeTag);
    // A shake stopped halfway may leave the container off its place, and the new one would then
    // start from there.
    container_->setPosition({});
    shakeLevel_ = level;

    const float seconds = level == ShakeLevel::Strong ? 0.3f : level == ShakeLevel::Medium ? 0.26f : 0.22f;
    // Grows with the root of the level: for a tile of 100 that is 4, about 5.7 and about 6.9 from
    // Light to Strong.
    const float strength = tileSize() / 25 * std::sqrt(static_cast<float>(toInt(level)));
    container_->run(act::sequence(act::delay(delay), act::shake(seconds, strength),
                                  act::call([this] { shakeLevel_ = ShakeLevel::None; })),
                    kShakeTag);
}

}  // namespace plumvale
