/*
 * Lets several pinatas take a hit, and has those on their last one scatter candy over the board.
 * Each pinata is put in action and gets its own timers for the scatter and for its clearing. Candy
 * becomes an element when its picture lands on a piece.
 */
#include "board/rules/spawners/Pinatas.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/spawners/Conversions.h"
#include "board/views/obstacles/StagedKinds.h"
#include "level/elements/TargetingElements.h"

// A pinata's last hit scatters candy, which takes the place of pieces.

namespace plumvale {

namespace {

constexpr float kScatterDelay = 0.1f;
constexpr float kSpareInterval = 0.05f;
constexpr float kLinger = 0.8f;

void claimPinataCandy(Board& board, ElementNode* piece) {
    popBubble(board, piece, 0);
    convertPiece(board, piece, ElementType::Candy, 0);
}

void explodePinata(Board& board, ElementNode* node) {
    const auto& pinata = *static_cast<PinataData*>(node->getElementData());
    const TilePoint cell = pinata.getTilePoint();
    TargetPool targets(board, isLoosePiece, {pinata.getTargetPoints(), board.getLevel()->getWindowCells()});
    // May bring fewer pieces than asked for; the shortfall is made up below.
    const ElementNodes pieces = targets.take(PinataData::getTargetCount());
    for (ElementNode* piece : pieces) {
        board.addActioningElement(piece);
        const float seconds =
            throwPicture(board, "Item/Candy.png", layerPosition(board, cell), piece->getTilePoint(), {.startScale = 0});
        // Every candy converts and is released on its own landing, without waiting for the others
        // as throwVolley does.
        later(board, seconds, claimPinataCandy, piece);
    }

    // Candy that finds no room flies straight to the goal.
    if (!board.getLevel()->checkCollectGoal(GoalType::Candy)) return;
    // Were eight asked for and six found, the two left over would leave at 0 and 0.05 s.
    for (int i = 0; i < PinataData::getTargetCount() - std::ssize(pieces); ++i) {
        later(board, i * kSpareInterval, runCollectGoalAction, GoalType::Candy, cell, ColorValue::Unset);
    }
}

void didBreakPinataAction(Board& board, ElementNode* pinata) {
    restOrClear(board, pinata, kLinger, GeneratorType::Pinata);
}

}  // namespace

void clearPinataMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* pinata : nodes) {
        board.addActioningElement(pinata);
        // The pinata's own delay is added, so the scatter starts 0.1 s after its turn comes.
        if (isLastHit(pinata)) later(board, pinata->getActioningDeleyTime() + kScatterDelay, explodePinata, pinata);
        raiseElement(board, pinata);
        later(board, static_cast<PinataNode*>(pinata)->runBreakAction(), didBreakPinataAction, pinata);
    }
}

}  // namespace plumvale
