/*
 * Stops the idle motions of each paw that is hit, pops its bubble and starts the hit. If the level
 * has an animal path and a Chest goal and the animal is on the board, the paw adds a step and its
 * icon flies to the animal; otherwise it shrinks and fades where it is. The paw itself breaks
 * after the base action time in both cases, without waiting for the flight.
 */
#include "board/rules/collectables/Paws.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "engine/animation/Armature.h"
#include "engine/graphics/Sprite.h"
#include "level/tiles/AnimalPathData.h"
#include "ui/motion/BezierUtil.h"
#include "ui/motion/MotionActions.h"

namespace plumvale {

namespace {

// Kept in the board's state, so that paws of different hits find the same effect. The weak
// reference is empty once the armature is gone, and the next paw to arrive starts a new one.
struct PawEffect {
    /// It removes itself; paws that arrive before that share it.
    Weak<Armature> pawCollectArmature;
};

void collectPawActionDone(Board& board) {
    Weak<Armature>& effect = board.state<PawEffect>().pawCollectArmature;
    if (effect) return;
    effect = playArmatureAnimation(board, board.getTileBoardLayer()->toLayerSpace(board.animalNode->getPosition()),
                                   GameAnimationType::CollectPaw, "Effect_CollectPaw", EffectZOrder::Normal);
}

/// Where the flight bends, from the paw: never on the straight line to the animal.
Vec2 bendOf(TilePoint paw, TilePoint animal) {
    // A paw in row 6 and an animal in row 2 of the same column give 4, so the bend lies 1 tile
    // sideways and 2 up. In the same row the result is 0, and the bend lies 1 tile up. With the
    // animal in a lower row it is negative, and the path bends down.
    const int rowsUp = paw.getRow() - animal.getRow();
    return Vec2(paw.getCol() == animal.getCol() ? 1 : 0, rowsUp == 0 ? 1 : rowsUp / 2.f) * tileSize();
}

void flyToAnimal(Board& board, ElementNode* paw) {
    ElementNode* animal = board.animalNode;
    const Vec2 start = paw->getPosition();
    const Vec2 bend = start + bendOf(paw->getTilePoint(), animal->getTilePoint());
    // The length is measured to where the animal is now, although the flight follows the animal if
    // it moves.
    const float seconds =
        flightTime(BezierUtil::getBezierLength(start, bend, bend, animal->getPosition()), units(1200), 0.45f, 0.8f);

    Node* icon = paw->getIconSprite();
    // The icon changes to the container because the paw may break while the icon is still flying.
    board.getTileBoardLayer()->addNodeToContainer(icon, TileBoardZOrder::Top, start);
    // The two parts fill the flight: of 0.5 seconds, 0.1 go to growing and 0.4 to shrinking.
    Action* swell = act::sequence(act::sineOut(act::scaleTo(seconds * 0.2f, 1.2f)),
                                  act::sineIn(act::scaleTo(seconds * 0.8f, 0.5f)));
    icon->run(
        act::sequence(act::group(act::sineInOut(TrackingBezierAction::create(seconds, bend, bend, animal)), swell),
                      act::removeSelf()));
    // The token is stored in the callback, so the hold lasts as long as the callback does.
    board.after(seconds, [&board, token = board.hold("paw", paw->getTilePoint())] { collectPawActionDone(board); });
}

void runCollectPawAction(Board& board, ElementNode* paw) {
    Level& level = *board.getLevel();
    // The paw is taken off the count whether or not it flies.
    level.consumeElementCount(GeneratorType::Paw, 1);
    if (level.getAnimalPathData() && board.animalNode && level.checkCollectGoal(GoalType::Chest)) {
        level.getAnimalPathData()->addPawCount(1);
        flyToAnimal(board, paw);
    } else {
        paw->run(act::sineIn(act::group(act::scaleTo(0.1f, 0), act::sequence(act::delay(0.05f), act::fadeOut(0.05f)))));
    }
    later(board, kElementBaseActionTime, didBreakElementAction, paw);
}

}  // namespace

void clearPawMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* paw : nodes) {
        paw->stopReboundAction();
        paw->stopBounceAction();
        paw->stopReadyExplodeAction();
        popBubble(board, paw, paw->getActioningDeleyTime());
        startHit(board, paw, runCollectPawAction);
    }
}

}  // namespace plumvale
