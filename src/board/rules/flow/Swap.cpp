/*
 * Trades two pieces in the records at once, lets their views slide after them, and decides the
 * outcome when a timer fires. exchangeElementNode starts this; didExchangeElementNode then ends
 * the slide and tries a combination first, ordinary matches second. A swap that achieves nothing
 * is traded back, unless it is free. The shared state is board.dues, what a move still owes: the
 * earlier dues are set aside before this swap resolves.
 */
#include "board/rules/flow/Swap.h"

#include "board/matching/MatchMatrix.h"
#include "board/rules/Rules.h"
#include "board/rules/collectables/Rabbits.h"
#include "board/rules/flow/Hints.h"
#include "board/rules/obstacles/GrapeJam.h"
#include "board/rules/specials/Combinations.h"
#include "board/rules/tiles/Water.h"
#include "level/goals/ScoreUtils.h"

namespace plumvale {

namespace {

// All in seconds. The decision counts from the swap itself, not from the end of the travel: a free
// swap waits 0.5, arrives at 0.73 and is decided at 0.93.
struct SwapTiming {
    float start;
    float travel;
    float decision;
};

constexpr SwapTiming kPlainSwap{0, 0.2f, 0.2f};
/// It waits for the booster to appear.
constexpr SwapTiming kFreeSwap{0.5f, 0.23f, 0.93f};
constexpr int kSlideTag = 500;

// Runs after the records have traded, so the piece's own cell is already its destination. An empty
// cell has no view and gets just the status. The front piece swells to 1.2 halfway, the other
// shrinks to 0.8, and both end at 1.
void slide(Board& board, ElementData* piece, SwapTiming timing, bool inFront) {
    piece->setMoveStatus(MoveStatus::Swapping);
    ElementNode* node = board.getElementNode(piece->getTilePoint());
    if (!node) return;

    board.swappingNodes.add(node);
    if (inFront) raiseElement(board, node, TileBoardZOrder::Moving);
    const float half = timing.travel / 2;
    node->run(
        act::sequence(act::delay(timing.start),
                      act::group(act::moveTo(timing.travel, node->getTileNodePosition()),
                                 act::sequence(act::scaleTo(half, inFront ? 1.2f : 0.8f), act::scaleTo(half, 1)))),
        kSlideTag);
}

void tradePlaces(Board& board, ElementData* front, ElementData* back, SwapTiming timing) {
    exchangeElements(board, front, back);
    slide(board, front, timing, true);
    slide(board, back, timing, false);
}

/// Gives the view, or null for an empty cell.
ElementNode* endSlide(Board& board, ElementData* piece) {
    piece->setMoveStatus(MoveStatus::Still);
    ElementNode* node = board.getElementNode(piece->getTilePoint());
    if (!node) return nullptr;

    board.swappingNodes.remove(node);
    // A plain slide and its decision both take 0.2 seconds, so the timer may come before the last
    // frame of the action. Stopping it by its tag and setting scale and position gives the same
    // end state either way.
    node->stopActionByTag(kSlideTag);
    node->setScale(1);
    node->updatePosition(node->getTileNodePosition());
    lowerElement(board, node);
    adoptTopCover(board, piece);
    return node;
}

/// Both matches are claimed before either goes off, so that a blast of the first cannot break up the second.
std::vector<MatchingGroup*> claimMatches(Board& board, TilePoint first, TilePoint second) {
    std::vector<MatchingGroup*> groups;
    for (const auto& [cell, other] : {std::pair(first, second), std::pair(second, first)}) {
        const MatchMatrix matrix(board, board.getElementNode(cell), MatchMatrix::directionOfSwap(cell, other));
        if (MatchingGroup* group = matrix.checkMatching()) groups.push_back(group);
    }
    return groups;
}

void resolveMatches(Board& board, const std::vector<MatchingGroup*>& groups) {
    if (!groups.empty()) playVibrationEffect();
    for (MatchingGroup* group : groups) resolveGroup(board, *group, true);
}

void settleBoth(Board& board, TilePoint first, TilePoint second) {
    // Views are looked up by cell, since a match may have taken away the pieces that were swapped.
    for (TilePoint cell : {first, second}) checkDropDownDrinkNode(board, board.getElementNode(cell));
    for (TilePoint cell : {first, second}) repairElementNodeAt(board, cell);
}

/// Pieces may have landed beside them meanwhile, so they can match where they started.
void didExchangeBackElementNode(Board& board, ElementData* first, ElementData* second) {
    endSlide(board, first);
    endSlide(board, second);
    resolveMatches(board, claimMatches(board, first->getTilePoint(), second->getTilePoint()));
    settleBoth(board, first->getTilePoint(), second->getTilePoint());
}

// The piece that rode behind now comes in front. The callback of this trip has no branch that
// trades again, so a failed swap ends after one return.
void exchangeBackElementNode(Board& board, ElementData* first, ElementData* second) {
    tradePlaces(board, second, first, kPlainSwap);
    later(board, kPlainSwap.decision, didExchangeBackElementNode, first, second);
}

/// A player who swaps before the board has come to rest does not escape what the move before still owed.
void payEarlierDues(Board& board, const MoveDues& earlier) {
    if (earlier.grapeJamSpreadPending && !earlier.grapeJamCleared) checkInfectGrapeJam(board);
    if (earlier.waterSpreadPending && !earlier.waterCleared) checkInfectWater(board);
    if (earlier.autoRecoverPending) checkAutoRecoverElement(board);
}

void armDues(MoveDues& dues) {
    dues.conveyorStepPending = dues.ufoMovePending = dues.bubbleColorPending = dues.waterSpreadPending =
        dues.grapeJamSpreadPending = dues.crackerBoxSwitchPending = dues.autoRecoverPending = true;
}

void didExchangeElementNode(Board& board, ElementData* first, ElementData* second, bool freeSwap) {
    ElementNode* firstNode = endSlide(board, first);
    ElementNode* secondNode = endSlide(board, second);
    const TilePoint firstCell = first->getTilePoint();
    const TilePoint secondCell = second->getTilePoint();

    // Copied before anything goes off, so that jam or water cleared by this swap does not excuse
    // the spread owed by the move before.
    const MoveDues earlier = board.dues;
    // These three carry over as flags, so two quick moves can share one step. The reset must come
    // before the matches: armDues sets just the pending flags, and a cleared flag raised while
    // this swap resolves is kept.
    board.dues = {.conveyorStepPending = earlier.conveyorStepPending,
                  .ufoMovePending = earlier.ufoMovePending,
                  .crackerBoxSwitchPending = earlier.crackerBoxSwitchPending};

    // A free swap does not set off a combination, nor does a swap with an empty cell, which has no
    // view.
    const bool mayCombine = !freeSwap && firstNode && secondNode && (first->isEffect() || second->isEffect());
    bool counts = mayCombine && checkExchangeEffectElement(board, firstNode, secondNode);
    if (!counts) {
        const std::vector<MatchingGroup*> groups = claimMatches(board, firstCell, secondCell);
        if (!groups.empty()) ScoreUtils::getInstance()->addCombo();
        resolveMatches(board, groups);
        counts = freeSwap || !groups.empty();
    }

    if (counts) {
        if (!freeSwap) armDues(board.dues);
        report(board.didExchangeElementNodesCallback, freeSwap);
        settleBoth(board, firstCell, secondCell);
    } else {
        exchangeBackElementNode(board, first, second);
    }
    if (!freeSwap) payEarlierDues(board, earlier);
}

void showSwap(Board& board, TilePoint first, TilePoint second) {
    SoundManager::playEffect(SoundEffect::ItemSwap);
    const bool inRow = first.getRow() == second.getRow();
    board.getTileBoardLayer()->createGameAnimation(
        lerp(layerPosition(board, first), layerPosition(board, second), 0.5f),
        inRow ? GameAnimationType::CandySwapTurned : GameAnimationType::CandySwap, EffectZOrder::Normal);
}

// The records have traded by now, so `first` stands on its new cell. A piece moved from column 4
// to column 3 gives 3 < 4, and so the left movement.
void showSwapBooster(Board& board, TilePoint first, TilePoint second) {
    const char* movement = first.getRow() == second.getRow()
                               ? (first.getCol() < second.getCol() ? "Effect_Swap_left" : "Effect_Swap_right")
                               : (first.getRow() < second.getRow() ? "Effect_Swap_down" : "Effect_Swap_up");
    playArmatureAnimation(board, layerPosition(board, first), GameAnimationType::Swap, movement, EffectZOrder::Top);
}

}  // namespace

void exchangeElementNode(Board& board, ElementData* first, ElementData* second, bool freeSwap) {
    stopHint(board);
    Level& level = *board.getLevel();
    level.setKeyElementCount(level.getElementCount(GeneratorType::Drink));

    const SwapTiming timing = freeSwap ? kFreeSwap : kPlainSwap;
    tradePlaces(board, first, second, timing);
    later(board, timing.decision, didExchangeElementNode, first, second, freeSwap);

    if (freeSwap) {
        showSwapBooster(board, first->getTilePoint(), second->getTilePoint());
        report(board.didUseBoosterCallback, BoosterType::Swap);
    } else {
        showSwap(board, first->getTilePoint(), second->getTilePoint());
    }
}

}  // namespace plumvale
