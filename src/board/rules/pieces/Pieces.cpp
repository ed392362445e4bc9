/*
 * Works through the groups of a match by kind of piece: it puts elements in action, counts them
 * for goals, and schedules their effects and their end. The delay stored on an element sets the
 * time of its visible hit, while marks, counts and visibility change during the call itself.
 * Specials, plain pieces, rainbows, butterflies, colourings and super explosions each have a
 * routine of their own, since they differ in how they end. Sounds are reduced to one at the
 * earliest delay, so that a large match does not play the same cue many times over.
 */
#include "board/rules/pieces/Pieces.h"

#include "board/rules/Rules.h"
#include "board/rules/specials/BonusTime.h"
#include "board/rules/specials/Butterflies.h"
#include "board/rules/specials/ColorEffects.h"
#include "board/rules/specials/Explosions.h"
#include "board/rules/tiles/Carpet.h"
#include "board/views/elements/ItemNode.h"
#include "level/goals/ScoreUtils.h"

namespace plumvale {

namespace {

// The gap in seconds between the starts of two neighbouring beams of one rainbow.
constexpr float kBeamInterval = 0.06f;
constexpr float kRainbowBurstTime = 0.4f;
constexpr float kSuperExplodeGatherTime = 1.3f;
constexpr float kRecolorRestTime = 0.2f;

// Ends the birth of a special. The material cells are cleared only here, after the flashes on them
// have been scheduled, and the creation mark that kept the special out of `ringsOut` goes with
// them.
void didEffectCreationAction(Board& board, ElementNode* special) {
    special->getElementData()->clearNewEffectCreation();
    special->getElementData()->clearEffectMaterialsPoints();
    actionDidDoneWithElementNode(board, special);
}

void redraw(Board&, ElementNode* piece) {
    piece->updateElementNode(false);
}

bool ringsOut(const ElementData& data) {
    if (data.isLocked() || data.isNewEffectCreation()) return false;
    // These are range checks, so they depend on the order of the `EffectType` enumerators: a value
    // inserted before Bomb, or between Cross and SuperBomb, would join the plain breaks.
    const bool plainBreak = data.getEffectType() <= EffectType::Bomb || (data.getEffectType() >= EffectType::Cross &&
                                                                         data.getEffectType() <= EffectType::SuperBomb);
    return data.getElementType() == ElementType::Paw || (data.getElementType() == ElementType::Item && plainBreak);
}

}  // namespace

void queueReachedSpecials(Board& board, MatchingGroup& group) {
    for (ElementNode* special : group.getEffectMatchingNodes()) {
        // The special is marked as exploding at once, though it goes off only after its delay, so
        // code that runs in between can already see its state.
        board.addActioningElement(special, MatchStatus::Exploding);
        later(board, special->getActioningDeleyTime(), explodeEffectElementNode, special);
    }
}

void markCarpetCarriers(Board& board, MatchingGroup& group) {
    for (ElementNode* node : group.getNormalMatchingNodes()) {
        ElementData& data = *node->getElementData();
        if (data.getElementType() == ElementType::Windmill && !data.isLocked()) {
            // The answer is stored on the windmill now, while the group that decides it is at
            // hand.
            data.setSpreadCarpet(carriesCarpet(board, node, group));
        }
    }
}

void playMatchSoundEffect(Board& board, MatchingGroup& group) {
    std::optional<float> earliest;
    for (const ElementNode* node : group.getNormalMatchingNodes()) {
        const float delay = node->getActioningDeleyTime();
        // An element in action has been dealt with by an earlier row: its lock broke, and it stays.
        if (node->getMatchStatus() == MatchStatus::Matched && ringsOut(*node->getElementData())) {
            // With delays of 0.3, 0.1 and 0.2 the first element sets 0.3, the second lowers it to
            // 0.1, and the third changes nothing.
            earliest = std::min(earliest.value_or(delay), delay);
        }
    }
    if (!earliest) return;
    // The combo is read now and captured by value, so the sound fits this match even if the count
    // has moved on when it plays.
    const int combo = ScoreUtils::getInstance()->getComboCount();
    nowOrLater(board, *earliest, [combo](Board&) { SoundManager::playMatchSoundEffect(combo); });
}

void showRecoloredPieces(Board& board, MatchingGroup& group) {
    const ElementNodes& pieces = group.getColoringMatchingNodes();
    if (pieces.empty()) return;
    float latest = 0;
    for (ElementNode* piece : pieces) {
        latest = std::max(latest, piece->getActioningDeleyTime());
        startHit(board, piece, redraw);
    }
    // The whole group finishes together, after the last redraw: with delays of 0.1 and 0.4 the
    // call comes at 0.6. An empty group has returned above and schedules nothing.
    later(board, latest + kRecolorRestTime, actionDidDoneWithElementNodes, pieces);
}

void createMatchingSpecials(Board& board, const ElementNodes& nodes) {
    SoundCues sounds;
    for (ElementNode* node : nodes) {
        const float delay = node->getActioningDeleyTime();
        board.addActioningElement(node);
        // The `true` lets a piece that is becoming a rainbow count for the colour it had.
        checkElementCollect(board, node, true);
        for (TilePoint cell : node->getElementData()->getEffectMaterialsPoints()) {
            later(board, delay, createTileAnimation, cell);
        }
        // The creation action starts here and returns its length, which is how long the special
        // stays in action.
        later(board, static_cast<ItemNode*>(node)->runEffectCreationAction(), didEffectCreationAction, node);
        playAnimation(board, node->getTilePoint(), GameAnimationType::NewEffect, EffectZOrder::Normal, delay);
        sounds.add(SoundEffect::EffectCreation, delay);
    }
    sounds.play(board);
}

void clearPlainMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* node : nodes) {
        const ElementData& data = *node->getElementData();
        const float delay = data.getActioningDeleyTime();
        board.addActioningElement(node);
        checkElementCollect(board, node);

        auto* piece = static_cast<ItemNode*>(node);
        // A piece with a birthplace moves to the cell where a special is being made from it; one
        // without breaks where it stands. Both actions return the seconds until the element can be
        // removed.
        const std::optional<TilePoint> birthplace = data.getCompoundTilePoint();
        const float seconds = birthplace ? piece->runCompoundAction(TilePositionUtil::getTilePosition(*birthplace))
                                         : piece->runBreakItemAction();
        nowOrLater(board, delay, createBreakItemAnimation, data.getTilePoint(), data.getColorValue(),
                   data.getEffectType());
        didExplodeBonusEffect(board, data.getEffectType(), data.getTilePoint(), delay);
        later(board, seconds, didBreakElementAction, node);
    }
}

void clearButterflyMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* butterfly : nodes) {
        // No break is scheduled here: after its delay the butterfly goes on to search for a
        // target, and its life continues from there. It is also why no goal picture is sent for
        // it.
        collectWithoutFlight(board, butterfly);
        startHit(board, butterfly, butterflySearchTarget);
        didExplodeBonusEffect(board, EffectType::Butterfly, butterfly->getTilePoint(),
                              butterfly->getActioningDeleyTime());
    }
}

void clearRainbowMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* rainbow : nodes) {
        const TilePoint cell = rainbow->getTilePoint();
        const float delay = rainbow->getActioningDeleyTime();
        board.addActioningElement(rainbow);
        // The piece disappears at once, and the effect takes its place on the cell until the break
        // is reported.
        rainbow->setVisible(false);
        createRainbowEffect_1(board, cell, delay);

        float start = 0;
        for (TilePoint target : rainbow->getElementData()->getExplodedTilePoints()) {
            // Beams start one after another but are each given the time that is left until
            // `delay`. With a delay of 0.5 the third starts at 0.12 and is handed 0.38, so all
            // three aim at the same moment.
            later(board, start, createRainbowEffect_2, cell, target, delay - start);
            start += kBeamInterval;
        }
        later(board, delay + kRainbowBurstTime, didBreakElementAction, rainbow);
        didExplodeBonusEffect(board, EffectType::Rainbow, cell, 0);
    }
}

void clearColoringMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* coloring : nodes) {
        // The effect and the break run on two different clocks: the explode delay starts the
        // effect, while `startHit` brings the break.
        later(board, coloring->getEffectExplodeDelayTime(), createColoringEffect, coloring);
        startHit(board, coloring, didBreakElementAction);
        didExplodeBonusEffect(board, EffectType::Coloring, coloring->getTilePoint(), 0);
    }
}

void clearSuperExplodeMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* special : nodes) {
        // The position is taken now, because both effects are created later and should not depend
        // on the element then.
        const Vec2 position = special->getEffectExplodePosition();
        later(board, special->getEffectExplodeDelayTime(), createSuperExplodeEffect_1, position);
        // This time counts from the call, not from the explode delay of the first effect.
        later(board, kSuperExplodeGatherTime, createSuperExplodeEffect_2, position);
        startHit(board, special, didBreakElementAction);
    }
}

}  // namespace plumvale
