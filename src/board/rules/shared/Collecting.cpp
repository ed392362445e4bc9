/*
 * Decides who gets a cleared element. The bubble is counted on its own; the element itself goes to
 * the first taker among goal, blanket and plane, and the search ends there. Claims on blankets and
 * planes are made during the call, while pictures and reports follow after the element's delay.
 * Reports to the scene all pass through one callback on the board.
 */
#include "board/rules/shared/Collecting.h"

#include "board/rules/Rules.h"
#include "board/rules/explosives/Planes.h"
#include "board/rules/tiles/Blankets.h"
#include "board/views/elements/ElementRes.h"
#include "core/text/Format.h"
#include "level/elements/CountingElements.h"
#include "level/overlays/BlanketData.h"
#include "ui/layout/Place.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

namespace {

std::string goalPicture(GoalType goal, ColorValue color) {
    constexpr std::pair<GoalType, const char*> kColoredGoals[] = {
        {GoalType::Jar, "Item/Jar_{0}.png"},
        {GoalType::ColoredBox, "ColoredBox/{0}_1.png"},
        {GoalType::Dice, "Dice/{0}.png"},
        {GoalType::DoughnutPlatter, "DoughnutPlatter/Doughnut_{0}.png"},
    };
    for (const auto& [colored, frame] : kColoredGoals) {
        // A dice goal with a colour whose number is 3 gives "Dice/3.png". Without a real piece
        // colour the loop finds nothing, and the goal's general picture is used.
        if (colored == goal && isPieceColor(color)) return util::Format(frame, toInt(color));
    }
    return ElementRes::getGoalFrameName(goal);
}

/// Counts the piece on the plane that collects its colour, and gives that; null when there is none.
ElementNode* claimPlane(Board& board, const ElementData& piece) {
    if (piece.getElementType() != ElementType::Item) return nullptr;
    PlaneData* data = board.getLevel()->checkPlaneCollect(piece.getColorValue());
    ElementNode* plane = data && data->getTargetCount() > 0 ? board.getElementNode(data->getTilePoint()) : nullptr;
    // The node on the plane's cell must carry this very data, or another element stands there now.
    // A plane that is already matched takes no more pieces.
    if (!plane || plane->getElementData() != data || plane->getMatchStatus() != MatchStatus::None) return nullptr;
    // Counted now rather than on arrival, so the next piece is checked against the new count.
    data->collect(1);
    return plane;
}

}  // namespace

void checkElementCollect(Board& board, ElementNode* node, bool withRainbow) {
    const ElementData& data = *node->getElementData();
    const float delay = data.getActioningDeleyTime();
    const ColorValue color = data.getColorValue();
    popBubble(board, node, delay);

    const GoalType goal = data.getGoalType(withRainbow);
    // Goal, cell and colour are passed as values, so the later call does not need the element.
    if (board.getLevel()->checkCollectGoal(goal)) {
        return later(board, delay, runCollectGoalAction, goal, data.getTilePoint(), color);
    }
    if (collectIntoBlanket(board, data.getBlanketType(withRainbow), node->getPosition(), color, delay)) return;
    if (ElementNode* plane = claimPlane(board, data)) {
        later(board, delay, runPlaneCollectAction, color, data.getTilePoint(), plane);
    }
}

void collectWithoutFlight(Board& board, ElementNode* node) {
    const float delay = node->getActioningDeleyTime();
    // `goal` stays in scope for the whole chain, but only this branch uses it. The null picture
    // reports a count with nothing to fly.
    if (const GoalType goal = node->getGoalType(); board.getLevel()->checkCollectGoal(goal)) {
        later(board, delay, runCollectGoalNodeAction, nullptr, goal, 1);
    } else if (BlanketData* blanket = claimBlanket(board, node->getBlanketType())) {
        later(board, delay, blanketCollectDone, blanket);
    } else if (ElementNode* plane = claimPlane(board, *node->getElementData())) {
        later(board, delay, planeCollectDone, plane);
    }
    popBubble(board, node, delay);
}

void popBubble(Board& board, ElementNode* node, float delay) {
    ElementData& data = *node->getElementData();
    if (!data.isCoverBubble()) return;
    // The mark goes before anything is scheduled, so a second call for the same element returns
    // above and the bubble counts once.
    data.clearCoverBubble();
    data.clearNewBubbleCreation();
    board.getLevel()->consumeElementCount(GeneratorType::BubbleItem, 1);

    // The timer belongs to the node and not to the board, since it touches only the node's own
    // sprite.
    nowOrAfter(*node, delay, [node] { node->hiddenBubbleSprite(); });
    if (board.getLevel()->checkCollectGoal(GoalType::Bubble)) {
        nowOrLater(board, delay, runCollectGoalAction, GoalType::Bubble, data.getTilePoint(), ColorValue::Unset);
    }
}

void runCollectGoalAction(Board& board, GoalType goal, TilePoint cell, ColorValue color) {
    // Checked before the picture is built: `place` puts it in the layer, and without a callback
    // nobody would take it over.
    if (!board.runCollectActionCallback) return;
    runCollectGoalNodeAction(
        board, place(goalPicture(goal, color), board.getTileBoardLayer(), layerPosition(board, cell)), goal);
}

void runCollectGoalNodeAction(Board& board, Node* picture, GoalType goal, int count) {
    report(board.runCollectActionCallback, picture, goal, count);
}

bool collectIfWanted(Board& board, Node* picture, GoalType goal, int count) {
    if (!board.getLevel()->checkCollectGoal(goal)) return false;
    runCollectGoalNodeAction(board, picture, goal, count);
    return true;
}

bool collectIntoBlanket(Board& board, BlanketType type, Vec2 from, ColorValue color, float delay) {
    // Retained keeps the blanket's data alive until the delayed call has run, even if the blanket
    // leaves the board first.
    const Retained<BlanketData> blanket = claimBlanket(board, type);
    if (!blanket) return false;
    // The token lives as long as the callback, so the hold on the board covers the whole wait.
    // `from` is a copy, as the element may have gone by then.
    board.after(delay, [=, &board, token = board.hold("leaving for a blanket")] {
        runBlanketCollectAction(board, blanket, from, color);
    });
    return true;
}

}  // namespace plumvale
