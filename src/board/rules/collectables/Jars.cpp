#include "board/rules/collectables/Jars.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/JarNode.h"

// A jar takes the colour of its first hit, and is filled by hits of that colour.

namespace plumvale {

namespace {

/// Returns the seconds that the hit takes, with its actioning delay.
float playHit(Board& board, JarNode* jar) {
    if (jar->getMatchingColor() != ColorValue::None) return jar->runColorAction();

    const Level& level = *board.getLevel();
    const bool wanted = level.checkCollectGoal(GoalType::Jar) || level.checkBlanketCollect(BlanketType::Jar);
    if (jar->getElementData()->getElementValue() != 1) return jar->runBreakAction(wanted);

    // A full jar flies off whole if anything wants it, and otherwise shatters.
    if (wanted) {
        jar->getElementData()->setElementValue(0);
        return jar->getActioningDeleyTime();
    }
    raiseElement(board, jar);
    delayPlayEffect(board, SoundEffect::ClearIce, jar->getActioningDeleyTime());
    return jar->runExplodeAction();
}

void didBreakJarNode(Board& board, ElementNode* jar) {
    // The delay is over, and must not hold the count back a second time.
    jar->setActioningDeleyTime(0);
    if (jar->getElementData()->getElementValue() <= 0) checkElementCollect(board, jar);
    restOrClear(board, jar, 0, GeneratorType::Jar);
}

}  // namespace

void clearJarMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* jar : nodes) {
        board.addActioningElement(jar);
        later(board, playHit(board, static_cast<JarNode*>(jar)), didBreakJarNode, jar);
    }
}

}  // namespace plumvale
