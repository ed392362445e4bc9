/*
 * Takes elements through a hit and keeps three things in step meanwhile: the level's records, the
 * board's registry of nodes and the views on screen. `startHit` puts an element in action and
 * schedules its step; that step ends either in a release, when the element stays, or in
 * `takeOffBoard`, when it goes. Both ways then lead to `repairElementNodeAt`, which lets things
 * fall or fills the gap. New elements come in through `addElement`, which stores the record before
 * it makes the view. Repairs come last, once records and registry agree.
 */
#include "board/rules/shared/Steps.h"

#include "board/rules/Rules.h"
#include "board/rules/flow/Touches.h"
#include "board/views/elements/ElementLockedNode.h"
#include "engine/scene/View.h"
#include "level/tiles/TileData.h"

namespace plumvale {

namespace {

void refill(Board& board, const TilePoints& cells) {
    for (TilePoint cell : cells) repairElementNodeAt(board, cell);
}

/// Out of the registry for good. The level is the caller's.
void retire(Board& board, ElementNode* node) {
    deselect(board, node->getElementData());
    board.removeActioningElement(node);
    board.removeElementNode(node);
    // The lock is drawn in a container of the board's view and not under the node, so it would
    // stay on screen if it were not removed by itself.
    if (Node* lock = node->getLockedNode()) lock->removeFromParent();
}

}  // namespace

void startHit(Board& board, ElementNode* node, ElementStep step) {
    board.addActioningElement(node);
    // `later` retains the node, so the step still gets a live object if the element has left the
    // board during the delay. A step must therefore cope with a node that is already cleared.
    later(board, node->getActioningDeleyTime(), step, node);
}

void ignoreHit(ElementNode* node) {
    // Every trace of the hit has to go. A delay left behind would carry over to the next hit, and
    // a clear-all left behind would make `isLastHit` true for an element with stages to spare. The
    // list of acting elements is not touched; `releaseElement` does that.
    node->setMatchStatus(MatchStatus::None);
    node->setActioningDeleyTime(0);
    node->clearClearAll();
    node->getElementData()->clearDidExploded();
}

bool isLastHit(const ElementNode* node) {
    // Ask this before the stage is taken off: a value of 1 means that this hit finishes it, while
    // 2 leaves one stage unless the hit clears all.
    return node->getElementData()->getElementValue() <= 1 || node->isClearAll();
}

void raiseElement(Board& board, ElementNode* node, TileBoardZOrder layer) {
    board.getTileBoardLayer()->reorderTileNode(node, layer);
}

void lowerElement(Board& board, ElementNode* node) {
    raiseElement(board, node, node->getElementZOrder());
}

void releaseElement(Board& board, ElementNode* node) {
    board.removeActioningElement(node);
    ignoreHit(node);
}

void restElement(Board& board, ElementNode* node) {
    releaseElement(board, node);
    lowerElement(board, node);
    repairElementNodeAt(board, node->getTilePoint());
}

void actionDidDoneWithElementNode(Board& board, ElementNode* node) {
    actionDidDoneWithElementNodes(board, {node});
}

void actionDidDoneWithIndex(Board& board, TilePoint cell) {
    // The cell is looked up when this runs, not when it was scheduled, so the node may differ from
    // the one that acted there. An empty cell is passed over.
    if (ElementNode* node = board.getElementNode(cell)) actionDidDoneWithElementNode(board, node);
}

void actionDidDoneWithElementNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* node : nodes) {
        releaseElement(board, node);
        lowerElement(board, node);
    }
    for (ElementNode* node : nodes) {
        // The match of an earlier node in the list may have taken this one along, so its status is
        // asked again before it is tested.
        if (node->isStatusMatchable(true)) matchOrSettle(board, node);
    }
}

void matchOrSettle(Board& board, ElementNode* node) {
    if (!checkWithElementNode(board, node)) repairElementNodeAt(board, node->getTilePoint());
}

void takeOffBoard(Board& board, ElementNode* node) {
    // Its cells may hold something else by now.
    if (node->isStatusCleared()) return;
    retire(board, node);
    // This mark turns a second call into a no-op, so that placeholders never overwrite what has
    // since come to the cells.
    node->setMatchStatus(MatchStatus::Cleared);
    for (TilePoint cell : node->getElementData()->getTileAreaVector()) {
        // Each cell gets its own empty record, four for an element of two by two. The node's
        // record keeps its area, from which callers learn what to refill.
        board.getLevel()->setElementDataAt(ElementData::createEmpty(cell.getRow(), cell.getCol()));
    }
}

void freeElementArea(Board& board, ElementNode* node) {
    takeOffBoard(board, node);
    refill(board, node->getElementData()->getTileAreaVector());
}

void didClearElementNode(Board& board, ElementNode* node, float linger) {
    // `takeOffBoard` has the same guard, but returning from there would not stop the rest of this
    // function: a second call would create the promised special again.
    if (node->isStatusCleared()) return;
    const ElementData& data = *node->getElementData();
    takeOffBoard(board, node);
    if (linger > 0) {
        // Only the view waits. The cells are already free and are refilled below while it lingers.
        node->run(act::sequence(act::delay(linger), act::removeSelf()));
    } else {
        node->removeFromParent();
    }

    // The special takes the place of the refill and inherits the colour of the element that was
    // cleared.
    if (data.getDelayCreationEffectType() != EffectType::None) {
        createEmptyElementNode(board, data.getTilePoint(), data.getColorValue(), data.getDelayCreationEffectType());
    } else {
        refill(board, data.getTileAreaVector());
    }
}

void didBreakElementAction(Board& board, ElementNode* node) {
    didClearElementNode(board, node, 0);
}

void flyOffBoard(Board& board, ElementNode* node) {
    raiseElement(board, node);
    // It rises one tile in 0.3 seconds, then drifts half the view's width to the right and half a
    // tile down in 0.5, fading out. The view removes itself after 0.8 seconds in all.
    Action* rise = act::group(act::moveBy(0.3f, {0, tileSize()}), act::scaleTo(0.3f, 1.2f));
    Action* leave = act::group(act::moveBy(0.5f, {View::size().width / 2, -tileSize() / 2}), act::scaleTo(0.5f, 0.8f),
                               act::fadeOut(0.5f));
    node->run(act::sequence(act::sineOut(rise), act::sineInOut(leave), act::removeSelf()));
    // The cells are freed at once, without waiting for the flight.
    freeElementArea(board, node);
}

void restOrClear(Board& board, ElementNode* node, float linger, GeneratorType counted) {
    // The stage must be taken off before this call, unlike with `isLastHit`: here 1 means that a
    // stage is left and the element rests, and 0 clears it. The generator's count drops by one for
    // the whole element, not for each stage.
    if (node->getElementData()->getElementValue() > 0) return restElement(board, node);
    if (counted != GeneratorType::None) board.getLevel()->consumeElementCount(counted, 1);
    didClearElementNode(board, node, linger);
}

void createEmptyElementNode(Board& board, TilePoint cell, ColorValue color, EffectType effect) {
    ElementData* data = ElementData::createEmpty(cell.getRow(), cell.getCol());
    // Without an effect the colour is ignored and the record stays an empty placeholder, which the
    // repair below then fills.
    if (effect != EffectType::None) {
        data->setColorValue(color);
        data->setEffectType(effect);
    }
    addElement(board, data);
    repairElementNodeAt(board, cell);
}

ElementNode* createElementView(Board& board, ElementData* data) {
    ElementNode* node = ElementNode::createWithData(data);
    if (!node) return nullptr;
    // Weak, because the view of the board owns the node.
    const Weak<TileBoardLayer> view = board.getTileBoardLayer();
    node->setCopyCallback([view](ElementNode* copy) {
        copy->setAnchorPoint(anchor::kCenter);
        view->addTileNode(copy, TileBoardZOrder::Element, false);
    });
    // The node is captured as a plain pointer because it holds this callback itself; a retained
    // one would keep the node alive forever.
    node->setLockCallback([view, node](ElementLockedNode* lock) {
        view->addNodeToContainer(lock, TileBoardZOrder::Lock, node->getPosition());
    });
    return node;
}

ElementNode* addElement(Board& board, ElementData* data) {
    // The record is stored first and stays in the level even if no view can be made for it, in
    // which case nothing is registered.
    board.getLevel()->setElementDataAt(data);
    ElementNode* node = createElementView(board, data);
    if (!node) return nullptr;
    board.setElementNode(node);
    board.getTileBoardLayer()->addTileNode(node, node->getElementZOrder());
    createLockedSprite(board, node);
    return node;
}

ElementNode* replaceElement(Board& board, ElementNode* old, ElementData* data) {
    // `takeOffBoard` would write placeholders and mark the node cleared; here the new record goes
    // straight into the level instead. The new node starts in action, so the caller has to release
    // it when its change is over.
    retire(board, old);
    old->removeFromParent();
    ElementNode* node = addElement(board, data);
    if (node) board.addActioningElement(node);
    return node;
}

void createLockedSprite(Board& board, ElementNode* node) {
    const ElementData& data = *node->getElementData();
    if (!data.isLocked()) return;
    ElementLockedNode* lock = ElementLockedNode::create(data.getLockedType(), data.getLockedValue());
    board.getTileBoardLayer()->addNodeToContainer(lock, TileBoardZOrder::Lock, node->getTileNodePosition());
    // `retire` finds the lock through this link when the element leaves.
    node->setLockedNode(lock);
}

void exchangeElements(Board& board, ElementData* first, ElementData* second) {
    if (first == second) return;
    // Both nodes are looked up while the records still give their old cells. A record without a
    // view leaves a null here, which the loops skip.
    ElementNode* const nodes[] = {board.getElementNode(first->getTilePoint()),
                                  board.getElementNode(second->getTilePoint())};
    // Both leave the registry before the records trade places and return only afterwards. Done one
    // at a time, the first to arrive would meet the other still registered on that cell.
    for (ElementNode* node : nodes) {
        if (node) board.removeElementNode(node);
    }
    board.getLevel()->exchangeElementData(first, second);
    for (ElementNode* node : nodes) {
        if (node) board.setElementNode(node);
    }
    // A piece takes the cloud when it lands, but an empty cell never lands. Left under a cloud by a piece that fell
    // out, it is hidden as the start board hides one: else hints offer a swap into it that the cloud then spoils, and a
    // board with no other move is never shuffled.
    for (ElementData* data : {first, second}) {
        if (data->isEmpty()) adoptTopCover(board, data);
    }
}

void adoptTopCover(Board& board, ElementData* data) {
    const TileData* tile = board.getLevel()->getTileDataAt(data->getTilePoint());
    // The cover is also taken away, so a record that comes out from under a cloud does not stay
    // hidden. A cell without a tile counts as having no cloud.
    data->setTopCoverType(tile && tile->hasTopTileCover() ? CoverType::Cloud : CoverType::None);
}

}  // namespace plumvale
