/*
 * Takes the board through a fixed table of steps after a move, and ends the pass at the first step
 * that reports it has started something. The next pass begins at the top again, so a step is
 * reached only when those before it answered false. Work that is due once per request is gated by
 * flags in `board.dues`, which a step clears as it reads them. A pass that gets through the whole
 * table reports to the board's callback that repairs are over.
 */
#include "board/rules/flow/EndOfMove.h"

#include "board/rules/Rules.h"
#include "board/rules/collectables/Rabbits.h"
#include "board/rules/explosives/BoomBoxes.h"
#include "board/rules/explosives/Chemicals.h"
#include "board/rules/explosives/Firecrackers.h"
#include "board/rules/explosives/Planes.h"
#include "board/rules/flow/Refill.h"
#include "board/rules/flow/Scrolling.h"
#include "board/rules/movers/Animal.h"
#include "board/rules/movers/Conveyors.h"
#include "board/rules/movers/MovableTiles.h"
#include "board/rules/movers/Ufos.h"
#include "board/rules/obstacles/CrackerBoxes.h"
#include "board/rules/obstacles/GrapeJam.h"
#include "board/rules/pieces/Bubbles.h"
#include "board/rules/spawners/DrinkSpawners.h"
#include "board/rules/tiles/Water.h"
#include "level/elements/TargetingElements.h"
#include "level/goals/ScoreUtils.h"

namespace plumvale {

namespace {

// Reads and clears in one go, so work that was asked for once is not repeated when the pipeline
// starts over from the top.
bool take(bool& due) {
    return std::exchange(due, false);
}

/// Most boards lack most kinds, and skip their steps.
template <ElementType kind, bool (*step)(Board&)>
bool onlyWith(Board& board) {
    const auto isOfKind = [](const auto& entry) { return entry.second->getElementType() == kind; };
    return std::ranges::any_of(board.getElementNodes(), isOfKind) && step(board);
}

bool fillGaps(Board& board) {
    // The repair returns nothing, so the answer is the board's busy state afterwards.
    repairAllElementNodes(board);
    return board.isRepairingElementNodes();
}

bool launchPlanesAndFirecrackers(Board& board) {
    // Kept in a local so that the firecrackers get their turn in the same pass even when planes
    // have left.
    const bool planesLeft = onlyWith<ElementType::Plane, explodePlaneNodes>(board);
    return onlyWith<ElementType::Firecracker, checkExplodingFirecrackerNodes>(board) || planesLeft;
}

bool reportCombo(Board& board) {
    if (board.isBonusTime() || !board.showComboEffectCallback) return false;
    board.showComboEffectCallback(ScoreUtils::getInstance()->getComboCount());
    ScoreUtils::getInstance()->clearCombo();
    return false;
}

// One flag serves both kinds. The belts' result is stored first, so the tiles still move when the
// belts did.
bool moveBeltsAndTiles(Board& board) {
    if (!take(board.dues.conveyorStepPending)) return false;
    const bool beltsMoved = !board.conveyorNodes.empty() && moveConveyorNode(board);
    return (!board.movableTileNodes.empty() && moveMovableTileNode(board)) || beltsMoved;
}

bool moveUfos(Board& board) {
    const auto carriesUfo = [](const auto& entry) {
        return entry.second->getElementData()->getLockedType() == LockedType::Ufo;
    };
    // The flag is taken before the search, so a request on a board without a ufo lapses instead of
    // waiting for one.
    return take(board.dues.ufoMovePending) && std::ranges::any_of(board.getElementNodes(), carriesUfo) &&
           checkMoveUfoElements(board);
}

bool changeBubbles(Board& board) {
    if (take(board.dues.bubbleColorPending)) return checkChangeBubbleColor(board);
    checkClearNewBubbleCreation(board);
    return false;
}

bool spreadWater(Board& board) {
    const bool cleared = take(board.dues.waterCleared);
    // `take` stands on the left so that the request is used up even when water was cleared. With
    // both flags set, neither survives, and the water does not spread this time.
    if (take(board.dues.waterSpreadPending) && !cleared) {
        checkInfectWater(board);
    } else {
        checkClearNewWaterCreation(board);
    }
    return false;
}

bool spreadGrapeJam(Board& board) {
    const bool cleared = take(board.dues.grapeJamCleared);
    // Unlike water, jam that spreads ends the pass, because its result is returned.
    return take(board.dues.grapeJamSpreadPending) && !cleared && checkInfectGrapeJam(board);
}

bool switchCrackerBoxes(Board& board) {
    if (take(board.dues.crackerBoxSwitchPending)) {
        switchCrackerBoxStatus(board);
    } else {
        clearCrackerBoxNewCreation(board);
    }
    return false;
}

bool recoverRabbits(Board& board) {
    if (take(board.dues.autoRecoverPending)) {
        checkAutoRecoverElement(board);
    } else {
        clearMatched(board);
    }
    return false;
}

/// A step answers true when it has started something that the later ones must wait for.
constexpr bool (*kSteps[])(Board&) = {
    fillGaps,
    checkAllElementNodes,
    onlyWith<ElementType::BoomBox, checkExplodingBoomBoxNodes>,
    onlyWith<ElementType::ChemicalShelf, checkExplodingChemicalShelfNodes>,
    launchPlanesAndFirecrackers,
    reportCombo,
    onlyWith<ElementType::Animal, checkMoveAnimalNode>,
    moveBeltsAndTiles,
    moveUfos,
    changeBubbles,
    spreadWater,
    spreadGrapeJam,
    onlyWith<ElementType::CrackerBox, switchCrackerBoxes>,
    recoverRabbits,
    scrollToNextSection,
};

// The cast gives null for other kinds of data, so the charge is read from drink spawners alone.
bool isFullDrinkSpawner(const ElementNode* node) {
    const auto* spawner = dynamic_cast<const DrinkSpawnData*>(node->getElementData());
    return spawner && spawner->getChargeIndex() >= DrinkSpawnData::kFullCharge;
}

}  // namespace

void runEndOfMove(Board& board) {
    if (board.isRepairingElementNodes()) return;
    // A step that ends the pass asks for the next, in case its work turns out to need no time.
    for (const auto step : kSteps) {
        if (step(board)) return board.checkDidRepairElementNodes();
    }
    report(board.didRepairElementNodesCallback);
}

bool checkAllElementNodes(Board& board) {
    bool started = false;
    for (TilePoint cell : board.getLevel()->getWindowCells()) {
        ElementNode* node = board.getElementNode(cell);
        if (!node) continue;
        // `|=` does not short-circuit: the remaining cells are still visited after one has started
        // something.
        if (isFullDrinkSpawner(node)) started |= spawnDrinkNode(board, node, true);
        started |= checkWithElementNode(board, node);
    }
    return started;
}

}  // namespace plumvale
