/*
 * Colours each balloon that is hit and looks at it again when the colour action is over. A balloon
 * that is not full is released for further hits; a full one gives its icon to the goal, if wanted,
 * and then breaks.
 */
#include "board/rules/collectables/FireBalloons.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/FireBalloonNode.h"
#include "engine/graphics/Sprite.h"

namespace plumvale {

namespace {

void didColorFireBalloonAction(Board& board, FireBalloonNode* balloon) {
    if (!balloon->isColorFull()) return releaseElement(board, balloon);
    collectIfWanted(board, balloon->getIconSprite(), GoalType::FireBalloon);
    // The break waits for the base action time, after the icon has been offered to the goal.
    later(board, kElementBaseActionTime, didBreakElementAction, balloon);
}

}  // namespace

void clearFireBalloonMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* node : nodes) {
        auto* balloon = static_cast<FireBalloonNode*>(node);
        board.addActioningElement(balloon);
        later(board, balloon->runColorAction(), didColorFireBalloonAction, balloon);
    }
}

}  // namespace plumvale
