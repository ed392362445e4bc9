/*
 * A beaker with no value left looks for a shelf and jumps there, or fades if there is none. The
 * shelf is told once when the jump starts and once when it ends. When it has no capacity and no
 * open actions left it joins a queue in the board's state, sorted by priority.
 * checkExplodingChemicalShelfNodes sets off one shelf per call and clears it, data included, when
 * the explosion is over.
 */
#include "board/rules/explosives/Chemicals.h"

#include "board/rules/Rules.h"
#include "board/rules/explosives/Launching.h"
#include "board/rules/shared/Throws.h"
#include "board/views/obstacles/ChargingKinds.h"
#include "board/views/obstacles/StagedKinds.h"
#include "ui/animation/UISpineAnimation.h"

// Beakers that are freed jump onto a shelf. A full shelf blows up the whole board when the move ends.

namespace plumvale {

namespace {

constexpr float kJumpSpeed = units(1900);
/// From the middle of the shelf's first cell.
constexpr Vec2 kFunnel = units(0, -80);
constexpr float kWaveDelay = 0.3f;
constexpr float kExplodeTime = 1;
constexpr float kLinger = 0.5f;

/// By ascending priority.
struct ReadyShelves : std::vector<Retained<ChemicalShelfNode>> {};

// Serves as the projection for the sorted insertion, for the shelves in the queue.
int priorityOf(const ElementNode* shelf) {
    return shelf->getElementData()->getPriority();
}

void chemicalShelfDidCollect(Board& board, ChemicalShelfNode* shelf) {
    shelf->didCollect();
    const ElementData& data = *shelf->getElementData();
    // A shelf without free places may still have beakers on their way, so the open actions have to
    // be finished too.
    if (data.getCapacity() > 0 || data.getActionCount() > 0) return;

    shelf->runWaitingExplode();
    auto& ready = board.state<ReadyShelves>();
    // A shelf goes behind those of equal priority: a 2 that joins 1, 2, 3 becomes the third of 1,
    // 2, 2, 3. The lowest number is set off first, and equals go in the order in which they were
    // filled.
    ready.emplace(std::ranges::upper_bound(ready, priorityOf(shelf), {}, priorityOf), shelf);
}

void jumpOntoShelf(Board& board, ChemicalBeakerNode* beaker, ChemicalShelfNode* shelf) {
    const Vec2 from = layerPosition(board, beaker->getTilePoint());
    const Vec2 to = layerPosition(board, shelf->getTilePoint()) + kFunnel;
    const float seconds = flightTime(from.distanceTo(to), kJumpSpeed, 0.5f, 0.8f);
    // Without a picture no jump is seen, but the shelf still gets its beaker after the same time.
    if (Node* picture = beaker->getSpineAnimation()) {
        // The picture moves to the layer, so that it can go on flying when the beaker is cleared.
        board.getTileBoardLayer()->addGameAnimation(from, picture, EffectZOrder::Normal);
        picture->run(act::sequence(act::easeInOut(act::jumpTo(seconds, to, 2 * tileSize()), 1.2f), act::removeSelf()));
    }
    // Claims the place as the jump starts; didCollect answers it at the landing.
    shelf->collect();
    holdUntil(board, board.hold("beaker in flight", shelf->getTilePoint()), seconds, chemicalShelfDidCollect, shelf);
}

// Null if the level names no shelf, or if the node on that cell is not a shelf.
ChemicalShelfNode* findShelfToFill(const Board& board) {
    const ElementData* shelf = board.getLevel()->checkChemicalShelfCollect();
    return shelf ? dynamic_cast<ChemicalShelfNode*>(board.getElementNode(shelf->getTilePoint())) : nullptr;
}

void didClearChemicalBeakerNode(Board& board, ElementNode* beaker) {
    restOrClear(board, beaker, 0, GeneratorType::ChemicalBeaker);
}

void chemicalShelfExplodeDone(Board& board, ElementNode* shelf) {
    // The level's data are reached through the node, so they go before it is cleared.
    board.getLevel()->removeChemicalShelfData(shelf->getElementData());
    didClearElementNode(board, shelf, kLinger);
}

}  // namespace

void clearChemicalBeakerNode(Board& board, ElementNode* node) {
    auto* beaker = static_cast<ChemicalBeakerNode*>(node);
    raiseElement(board, beaker, TileBoardZOrder::Moving);
    later(board, beaker->onExplode(), didClearChemicalBeakerNode, beaker);
    // A beaker with value left stays on the board and fills nothing.
    if (beaker->getElementData()->getElementValue() > 0) return;

    if (ChemicalShelfNode* shelf = findShelfToFill(board)) {
        jumpOntoShelf(board, beaker, shelf);
    } else {
        // Only the look of the beaker; the callback above settles what becomes of it.
        beaker->run(act::fadeOut(0.2f));
    }
}

bool checkExplodingChemicalShelfNodes(Board& board) {
    auto& ready = board.state<ReadyShelves>();
    if (ready.empty()) return false;
    // Taken out of the queue first, so each shelf goes off once. The local reference holds it
    // while the blast is set up.
    const Retained<ChemicalShelfNode> shelf = takeFirst(ready);
    blowUpBoard(board, shelf, kWaveDelay);
    shelf->runSuperExplode();
    later(board, kExplodeTime, chemicalShelfExplodeDone, shelf);
    return true;
}

}  // namespace plumvale
