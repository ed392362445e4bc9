#include "board/rules/collectables/Sodas.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/SodaNode.h"
#include "core/text/Format.h"
#include "ui/pictures/SpriteExt.h"

// Bottles leave their tray one by one, each for a hit of its own colour.

namespace plumvale {

namespace {

constexpr float kTrayFadeTime = 0.4f;

bool hasBottle(const SodaNode* soda) {
    return soda->getCurrentSodaColor() != ColorValue::None && soda->getCurrentSodaSprite();
}

/// Unlike most things, a bottle counts for the goal and for a blanket.
void collectBottle(Board& board, const SodaNode* soda) {
    const ColorValue color = soda->getCurrentSodaColor();
    const Vec2 position = containerPosition(board, soda->getCurrentSodaSprite());
    if (board.getLevel()->checkCollectGoal(GoalType::Soda)) {
        Node* bottle = SpriteExt::create(util::Format("Soda/{0}.png", toInt(color)));
        board.getTileBoardLayer()->addNodeToContainer(bottle, TileBoardZOrder::Top, position);
        runCollectGoalNodeAction(board, bottle, GoalType::Soda);
    }
    collectIntoBlanket(board, BlanketType::Soda, position, color);
}

void didBreakSodaNode(Board& board, SodaNode* soda) {
    if (hasBottle(soda)) return releaseElement(board, soda);
    freeElementArea(board, soda);
    soda->run(act::sequence(act::fadeOut(kTrayFadeTime), act::removeSelf()));
}

}  // namespace

void clearSodaNode(Board& board, ElementNode* node) {
    auto* soda = static_cast<SodaNode*>(node);
    if (hasBottle(soda)) collectBottle(board, soda);
    later(board, soda->runBreakAction(), didBreakSodaNode, soda);
}

}  // namespace plumvale
