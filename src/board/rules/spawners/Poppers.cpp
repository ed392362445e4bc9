/*
 * Handles hits on two kinds of element: poppers, and the popcorn they throw. A popper whose charge
 * is full picks pieces on the board, throws a picture at them, and turns them into popcorn when it
 * lands. The level's popcorn count ties the steps together: it goes up at launch and down when a
 * popcorn is used up, and the goal minus that count tells how many are still needed. When a
 * popper's hit animation ends and nothing more is needed, the poppers leave the board as one
 * group.
 */
#include "board/rules/spawners/Poppers.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/spawners/Conversions.h"
#include "board/views/obstacles/SpawnerKinds.h"
#include "board/views/obstacles/StagedKinds.h"
#include "level/config/LevelCfg.h"
#include "level/elements/TargetingElements.h"

// Every third hit makes a popper throw popcorn, but never more than the goal lacks. Then all poppers leave together.

namespace plumvale {

namespace {

// A popper at this charge index throws, and is reset once its animation ends.
constexpr int kFullCharge = 4;
constexpr ElementValue kPopcornStages = 2;
constexpr ThrowStyle kPopcornThrow{.delay = 0.17f, .startScale = 0.3f};
constexpr float kLinger = 1.3f;

// Popcorn still in flight counts as present, since the count rises at launch. With 10 left in the
// goal and 4 counted, 6 are needed; with 12 counted, the result is 0 and not -2.
int getNeededPopcornCount(const Level& level) {
    return std::max(0, level.getRemainGoalCount(GoalType::Popcorn) - level.getElementCount(GeneratorType::Popcorn));
}

bool takesPopcorn(const ElementData& data) {
    return isLoosePiece(data) && !data.isCoverBubble();
}

void claimPopcorn(Board& board, ElementNode* piece) {
    convertPiece(board, piece, ElementType::Popcorn, kPopcornStages);
}

// Must run while the popper's charge is full, before didClearPopperNode asks what is still needed.
// With a spawn count of 3 and 2 needed, it asks the pool for 2 targets.
void explodePopperNode(Board& board, const ElementNode* node) {
    const auto& popper = *static_cast<PopperData*>(node->getElementData());
    Level& level = *board.getLevel();
    TargetPool targets(
        board, takesPopcorn,
        {popper.getTargetPoints(), level.getLevelCfg()->getPopperDefaultTargetPoints(), level.getWindowCells()});

    const Vec2 from = layerPosition(board, popper.getTilePoint());
    for (ElementNode* piece : targets.take(std::min(popper.getSpawnCount(), getNeededPopcornCount(level)))) {
        // Marks the piece as busy for the whole flight, because claimPopcorn will still use it
        // when the picture lands.
        board.addActioningElement(piece);
        // Counted now and not on landing, so that another popper going off during the flight does
        // not throw for the same need.
        level.addElementCount(GeneratorType::Popcorn, 1);
        const float seconds = throwPicture(board, "Item/Popcorn_2.png", from, piece->getTilePoint(), kPopcornThrow);
        later(board, seconds, claimPopcorn, piece);
    }
}

void didDisappearPopperNode(Board& board, ElementNode* popper) {
    didClearElementNode(board, popper, kLinger);
}

/// Those outside the window too. While one is busy none leaves: its own hit will end here.
void checkClearAllPopperNodes(Board& board) {
    // Gathered in full before the first one is touched: an early return for a busy popper must not
    // leave others already on their way out.
    std::vector<PopperNode*> poppers;
    for (ElementNode* node : board.getElementNodes().records()) {
        if (node->getElementType() != ElementType::Popper) continue;
        if (node->getMatchStatus() != MatchStatus::None) return;
        poppers.push_back(static_cast<PopperNode*>(node));
    }
    for (PopperNode* popper : poppers) {
        board.addActioningElement(popper);
        raiseElement(board, popper);
        later(board, popper->onDisappear(), didDisappearPopperNode, popper);
    }
}

void didClearPopperNode(Board& board, PopperNode* popper) {
    // Comes first, because checkClearAllPopperNodes gives up on a popper whose match status is not
    // None, and this one is in that scan too.
    restElement(board, popper);
    if (popper->getChargeIndex() == kFullCharge) popper->reset();
    // Need is already zero when the popcorn on the board covers the goal, so poppers may leave
    // before that popcorn is cleared.
    if (getNeededPopcornCount(*board.getLevel()) == 0) checkClearAllPopperNodes(board);
}

}  // namespace

void clearPopperNode(Board& board, ElementNode* node) {
    auto* popper = static_cast<PopperNode*>(node);
    // The callback waits for the animation, while a throw below happens at once. Its popcorn is
    // therefore counted by the time the callback looks at the need.
    later(board, popper->onExplode(), didClearPopperNode, popper);
    if (popper->getChargeIndex() != kFullCharge) return;
    raiseElement(board, popper, TileBoardZOrder::Moving);
    explodePopperNode(board, popper);
}

void clearPopcornNode(Board& board, ElementNode* popcorn) {
    raiseElement(board, popcorn, TileBoardZOrder::Moving);
    const float seconds = static_cast<PopcornNode*>(popcorn)->onExplode();
    // Popcorn with a value above zero stays on the board and just comes to rest; the counts below
    // are left alone.
    if (popcorn->getElementData()->getElementValue() > 0) return later(board, seconds, restElement, popcorn);

    // Counted off together with the goal: in between, a popper would think it missing and throw one too many.
    board.getLevel()->consumeElementCount(GeneratorType::Popcorn, 1);
    // Hidden at once when it goes to the goal, as the collect action takes over the show. The
    // element itself is broken after the base action time in both cases.
    if (board.getLevel()->checkCollectGoal(GoalType::Popcorn)) {
        popcorn->setVisible(false);
        runCollectGoalAction(board, GoalType::Popcorn, popcorn->getTilePoint());
    }
    later(board, kElementBaseActionTime, didBreakElementAction, popcorn);
}

}  // namespace plumvale
