/*
 * A tap with a booster is tried here and answered with whether it was used. Each tool collects its
 * hits in a fresh matching group, timed to land 0.8 s after the tap, and resolves it, with a combo
 * counted and the swing shown. A tool that cannot be used returns early, before anything is
 * resolved or shown, and the callback hears only of a booster that was used.
 */
#include "board/rules/flow/Boosters.h"

#include "board/rules/Rules.h"
#include "board/rules/flow/Hints.h"
#include "board/rules/shared/HandOver.h"
#include "board/rules/specials/Explosions.h"
#include "board/views/obstacles/ChargingKinds.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/tiles/CoverNode.h"
#include "level/elements/CountingElements.h"
#include "level/goals/ScoreUtils.h"

namespace plumvale {

namespace {

/// From the tap to the blow.
constexpr float kSwingTime = 0.8f;

MatchingGroup& createBoosterGroup(TilePoint cell) {
    MatchingGroup* group = MatchingGroup::create();
    group->setMatchingScorePoint(cell.getRow(), cell.getCol(), ColorValue::Red, kSwingTime);
    return *group;
}

/// Some things can be hit and yet would not notice.
bool isWorthHitting(const ElementNode* node) {
    const ElementData& data = *node->getElementData();
    // A refusal here makes the hammer return false, so no use is reported: for example on a boom
    // box with every lid broken, or a cracker box that is not open.
    switch (data.getElementType()) {
        case ElementType::BoomBox: return !static_cast<const BoomBoxNode*>(node)->checkDidBreakAllLids();
        case ElementType::CrackerBox:
            return static_cast<const CrackerBoxData&>(data).getStatus() == CrackerBoxStatus::Open;
        case ElementType::SmallFishBox: return data.getElementValue() == 1;
        default: return true;
    }
}

bool hammerElement(Board& board, TilePoint cell, MatchingGroup& group) {
    ElementNode* node = board.getElementNode(cell);
    if (!node || !node->isEliminable() || !isWorthHitting(node)) return false;
    // The group may refuse the node, and then no score is added and no hit is handed over.
    if (!group.addMatchingNode(node, MatchingType::Target, kSwingTime)) return false;

    // Dice are a matching kind yet earn no piece score, and neither does a locked piece.
    const bool isPiece = isMatchingKind(node->getElementType()) && node->getElementType() != ElementType::Dice;
    if (isPiece && !node->getElementData()->isLocked()) group.addMatchingScore(ScoreUtils::getBaseItemScore());
    handOverHit(board, node, cell, kSwingTime, ColorValue::Unset);
    return true;
}

bool hammerTopmost(Board& board, TilePoint cell, MatchingGroup& group) {
    // Whatever lies on top settles the answer. Louvers already in action return false here, rather
    // than let the blow fall on what they hide.
    if (LouversNode* louvers = board.getLouversNode(cell)) {
        return louvers->getLouversData()->getMatchStatus() == MatchStatus::None &&
               group.addMatchingLouversNode(louvers, kSwingTime);
    }
    if (CoverNode* cloud = board.getTopCoverNode(cell)) {
        return cloud->getStatus() == MatchStatus::None && group.addMatchingTopCoverNode(cloud, kSwingTime);
    }
    if (TarpRopeNode* ropes = board.getTarpRopeNode(cell)) {
        return group.addMatchingTarpRopeNode(ropes, TileDirection::None, kSwingTime);
    }
    return hammerElement(board, cell, group);
}

void showSwing(Board& board, TilePoint cell, GameAnimationType tool, Vec2 offset) {
    stopHint(board);
    TileBoardLayer& view = *board.getTileBoardLayer();
    view.runShakeAction(ShakeLevel::Light, kSwingTime);
    view.createGameAnimation(layerPosition(board, cell) + offset, tool, EffectZOrder::Top);
}

bool useHammer(Board& board, TilePoint cell) {
    MatchingGroup& group = createBoosterGroup(cell);
    if (!hammerTopmost(board, cell, group)) return false;
    resolveGroup(board, group, false);
    ScoreUtils::getInstance()->addCombo();
    showSwing(board, cell, GameAnimationType::Hammer, units(10, -85));
    return true;
}

bool useSledgehammer(Board& board, TilePoint cell) {
    const Level& level = *board.getLevel();
    // Ropes make a cell a fair target even where the level has no valid tile.
    if (!level.checkTileValid(cell.getRow(), cell.getCol()) && !board.getTarpRopeNode(cell)) return false;

    const ElementData* struck = level.getElementDataAt(cell);
    // Carpet spreads from the struck cell only when it has carpet and no covered element; a cell
    // with no element counts as uncovered.
    const bool onCarpet = level.checkTileCoverCarpet(cell.getRow(), cell.getCol()) && !(struck && struck->isCovered());
    ScoreUtils::getInstance()->addCombo();
    MatchingGroup& group = createBoosterGroup(cell);
    explodCrossElementNodes(board, {.cell = cell, .delay = kSwingTime, .passThrough = true, .spreadCarpet = onCarpet},
                            group);
    resolveGroup(board, group, false);

    playAnimation(board, cell, GameAnimationType::Cross, EffectZOrder::Effect, kSwingTime);
    showSwing(board, cell, GameAnimationType::Sledgehammer, units(10, -60));
    return true;
}

}  // namespace

bool useBoosterAt(Board& board, TilePoint cell, BoosterType booster) {
    if (!isInWindow(board, cell)) return false;
    // Short-circuiting lets at most one tool run, and a booster of another type leaves the result
    // false.
    const bool used = (booster == BoosterType::Hammer && useHammer(board, cell)) ||
                      (booster == BoosterType::Sledgehammer && useSledgehammer(board, cell));
    if (used) report(board.didUseBoosterCallback, booster);
    return used;
}

}  // namespace plumvale
