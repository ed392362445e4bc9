/*
 * Puts an element in action, offers its picture to a goal, and schedules its break whether or not
 * the goal took it.
 */
#include "board/rules/shared/CollectWhole.h"

#include "board/rules/Rules.h"

namespace plumvale {

void collectWhole(Board& board, ElementNode* node, Node* picture, GoalType goal, float seconds) {
    constexpr float kShrinkTime = 0.15f;
    board.addActioningElement(node);
    // The offer comes first, so a null picture is still reported to a wanted goal; only the
    // shrinking needs a picture.
    if (!collectIfWanted(board, picture, goal) && picture) {
        picture->run(act::group(act::scaleTo(kShrinkTime, 0), act::fadeOut(kShrinkTime)));
    }
    later(board, seconds, didBreakElementAction, node);
}

}  // namespace plumvale
