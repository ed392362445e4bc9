/*
 * Shows one level as a board and hands itself, as the `Board`, to the free functions that hold the
 * rules. What it does itself is the set-up, the order of steps in a frame, the conversions between
 * world points and cells, and the fade at the end. A touch comes in as a world point, becomes a
 * cell through getTilePoint, and goes on to the touch rules. The conversions read the tile board
 * layer that initWithLevel builds, so they need a successful createWithLevel first.
 */
#include "board/ItemLayer.h"

#include "board/BoardSetUp.h"
#include "board/rules/Rules.h"
#include "board/rules/flow/Boosters.h"
#include "board/rules/flow/EndOfMove.h"
#include "board/rules/flow/Hints.h"
#include "board/rules/flow/Refill.h"
#include "board/rules/flow/Scrolling.h"
#include "board/rules/flow/Shuffle.h"
#include "board/rules/flow/Touches.h"
#include "board/rules/specials/BonusTime.h"
#include "board/views/markers/TileMarkers.h"
#include "board/views/overlays/LouversNode.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/scene/View.h"
#include "ui/layout/Place.h"

namespace plumvale {

namespace {

constexpr float kBoardDrop = 100;

}  // namespace

ItemLayer* ItemLayer::createWithLevel(Level* level) {
    auto* layer = make<ItemLayer>();
    return layer->initWithLevel(level) ? layer : nullptr;
}

bool ItemLayer::initWithLevel(Level* level) {
    if (!level) return false;
    level_ = level;
    setIgnoreAnchorForPosition(false);
    // dismissItemLayer fades this node alone; the fade reaches the board below it only through the
    // cascade.
    setCascadeOpacity(true);

    tileBoardLayer_ = place(TileBoardLayer::create(level->getTileMapWidth(), level->getTileMapHeight()), this,
                            {kMid, kMid - kBoardDrop});
    // A drag on the board means a swap, so the scroll layer must not take it for a scroll.
    tileBoardLayer_->disableTouch();
    // A board within the height limit has no rows to hide. A taller one keeps the clipping that
    // TileBoardLayer::init turned on, or its other sections would show outside the view.
    if (level->getTileMapHeight() <= kMaxTileHeight) tileBoardLayer_->disableClipToBounds();

    // Receives the whole object, so the level and the tile board layer have to be in place first.
    // Updates are scheduled only once the board is set up.
    setUpBoard(*this);
    scheduleUpdate();
    return true;
}

void ItemLayer::update(float seconds) {
    // The scene may drop the board from one of the callbacks.
    const Retained<ItemLayer> self = this;
    updateFalling(*this, seconds);
    updateDelayedExplosions(*this, seconds);
    // Asked after falling and explosions, so a request raised by either is met in the same frame.
    if (takeEndOfMoveRequest()) runEndOfMove(*this);
    updateHint(*this, seconds);
}

float ItemLayer::getTileSize() const {
    return tileSize() * tileBoardLayer_->getScale();
}

TilePoint ItemLayer::getTilePoint(Vec2 worldPoint) const {
    return tileBoardLayer_->getTilePoint(worldPoint);
}

Vec2 ItemLayer::getTilePositionToWorldSpace(int row, int col) const {
    return tileBoardLayer_->toWorld(layerPosition(*this, {row, col}));
}

// The unnamed flag has no effect yet; a free swap matters only to the move and the end that
// follow.
bool ItemLayer::didTouchBeganAtPoint(Vec2 worldPoint, bool) {
    return beginTouch(*this, getTilePoint(worldPoint));
}

void ItemLayer::didTouchMovedAtPoint(Vec2 worldPoint, bool freeSwap) {
    moveTouch(*this, getTilePoint(worldPoint), freeSwap);
}

void ItemLayer::didTouchEndedAtPoint(Vec2 worldPoint, bool freeSwap) {
    endTouch(*this, getTilePoint(worldPoint), freeSwap);
}

void ItemLayer::clearSelectedElementNode() {
    clearSelection(*this);
}

bool ItemLayer::useBoosterAt(int row, int col, BoosterType booster) {
    // The qualifier is needed here and in the calls below: inside the class, the member of the
    // same name hides the free function.
    return plumvale::useBoosterAt(*this, {row, col}, booster);
}

void ItemLayer::enableHint() {
    plumvale::enableHint(*this);
}

void ItemLayer::disableHint() {
    plumvale::disableHint(*this);
}

void ItemLayer::runShuffleAction() {
    plumvale::runShuffleAction(*this);
}

bool ItemLayer::isShuffling() {
    return plumvale::isShuffling(*this);
}

void ItemLayer::scrollToRow(int row, std::function<void()> done) {
    plumvale::scrollToRow(*this, row, std::move(done));
}

ElementNodes ItemLayer::getNormalElementNodes(bool withLocked) const {
    return plumvale::getNormalElementNodes(*this, withLocked);
}

ElementNodes ItemLayer::getLockedNormalElementNodes(const std::vector<LockedType>& locks) const {
    return plumvale::getLockedNormalElementNodes(*this, locks);
}

ElementNodes ItemLayer::getPawElementNodes() const {
    return plumvale::getPawElementNodes(*this);
}

ElementNodes ItemLayer::getEffectElementNodes(bool withExploding) const {
    return plumvale::getEffectElementNodes(*this, withExploding);
}

void ItemLayer::bonusEffectAtElementNode(int row, int col, EffectType effect, float delay) {
    plumvale::bonusEffectAtElementNode(*this, {row, col}, effect, delay);
}

void ItemLayer::createWinStreakEffectElement(int row, int col, EffectType effect, float delay) {
    plumvale::createWinStreakEffectElement(*this, {row, col}, effect, delay);
}

void ItemLayer::createNewEffectAtElementNode(int row, int col) {
    plumvale::createNewEffectAtElementNode(*this, {row, col});
}

void ItemLayer::clearEffectElementNodes() {
    plumvale::clearEffectElementNodes(*this);
}

// After the half-second fade the layer is still in the scene at zero opacity; nothing here removes
// it.
void ItemLayer::dismissItemLayer() {
    // Sparks do not fade with their parent.
    forEachInTree(*this, [](Node& node) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(&node)) emitter->stopEmitting();
    });
    for (PortalParticle* sparks : portalEnterParticles.records()) sparks->dismissParticle();
    for (PortalParticle* sparks : portalExitParticles.records()) sparks->dismissParticle();
    run(act::sineIn(act::fadeOut(0.5f)));
}

void ItemLayer::beginLevelSnapshoot() {
    for (LouversNode* louvers : louversNodes.records()) louvers->beginLevelSnapshoot();
}

void ItemLayer::endLevelSnapshoot() {
    for (LouversNode* louvers : louversNodes.records()) louvers->endLevelSnapshoot();
}

}  // namespace plumvale
