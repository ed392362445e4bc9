/*
 * Hits coloured boxes: clearColoredBoxMatchingNodes() starts each hit, and clearColoredBoxNode()
 * plays it and then rests or clears the box.
 */
#include "board/rules/obstacles/ColoredBoxes.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/StagedKinds.h"

namespace plumvale {

void clearColoredBoxMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* box : nodes) {
        // Asked before startHit(), while the box still shows its state from before this hit.
        if (isLastHit(box)) checkElementCollect(board, box);
        startHit(board, box, clearColoredBoxNode);
    }
}

void clearColoredBoxNode(Board& board, ElementNode* box) {
    constexpr float kLinger = 0.5f;
    raiseElement(board, box);
    later(board, static_cast<ColoredBoxNode*>(box)->onExplode(), restOrClear, box, kLinger, GeneratorType::None);
}

}  // namespace plumvale
