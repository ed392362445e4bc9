/*
 * Turns pieces into specials, queues the specials left on the board, and sets off that queue at a
 * steady pace. A gift writes the effect type into the piece's data at once but redraws it when its
 * animation is over, keeping the piece in action meanwhile. The queue belongs to the board, while
 * its timer is kept in board state; updateDelayedExplosions advances it with the elapsed seconds.
 * Coins are paid separately, as a special goes off.
 */
#include "board/rules/specials/BonusTime.h"

#include "board/rules/Rules.h"
#include "board/rules/flow/Score.h"
#include "board/rules/specials/Explosions.h"
#include "level/goals/ScoreUtils.h"
#include "liveops/common/TakeRandom.h"
#include "ui/effects/BonusUtils.h"

namespace plumvale {

namespace {

constexpr float kExplosionInterval = 0.2f;
/// A pre-booster drops from above.
constexpr float kPreBoosterFallTime = 0.3f;

// Held through board.state, so the timer lasts from one update to the next and belongs to one
// board.
struct ExplosionQueue {
    float delayedExplodeTimer = 0;
};

void revealSpecial(Board& board, ElementNode* piece) {
    piece->updateElementNode(false);
    actionDidDoneWithElementNode(board, piece);
}

void giveSpecial(Board& board, TilePoint cell, EffectType effect, float delay, GameAnimationType animation,
                 float animationTime) {
    ElementNode* piece = board.getElementNode(cell);
    // A cell that is empty, busy or holds something other than an ordinary item is passed over
    // silently, and the gift is lost.
    if (!piece || !piece->isStatusMatchable(true) || piece->getElementType() != ElementType::Item) return;
    if (!isLooseOrChained(*piece->getElementData())) return;

    piece->getElementData()->setEffectType(effect);
    board.addActioningElement(piece);
    playAnimation(board, cell, animation, EffectZOrder::Top, delay);
    board.after(delay, playVibrationEffect);
    later(board, delay + animationTime, revealSpecial, piece);
}

void addEffectBonusCoins(Board& board, EffectType effect, TilePoint cell) {
    report(board.addEffectBonusCoinsCallback, effect, cell.getRow(), cell.getCol());
}

}  // namespace

void bonusEffectAtElementNode(Board& board, TilePoint cell, EffectType effect, float delay) {
    giveSpecial(board, cell, effect, delay, GameAnimationType::PreBooster, kPreBoosterFallTime);
}

void createWinStreakEffectElement(Board& board, TilePoint cell, EffectType effect, float delay) {
    // With an animation time of 0 the special is revealed just as its animation starts.
    giveSpecial(board, cell, effect, delay, GameAnimationType::BonusMoves, 0);
}

// Sets no effect type: it redraws the piece from its data as it stands, so the type has to be
// there already.
void createNewEffectAtElementNode(Board& board, TilePoint cell) {
    ElementNode* piece = board.getElementNode(cell);
    if (!piece || !piece->isStatusMatchable(true)) return;
    piece->updateElementNode(false);
    playAnimation(board, cell, GameAnimationType::BonusMoves, EffectZOrder::Effect);
    playVibrationEffect();
    createScoreLabel(board, cell, ScoreUtils::getMovesBonusScore(), piece->getElementData()->getColorValue());
}

void clearEffectElementNodes(Board& board) {
    // Stripes, bombs and butterflies go before any rainbow, and rainbows before any colouring.
    std::map<EffectType, ElementNodes> classes;
    for (ElementNode* special : getEffectElementNodes(board, false)) {
        // std::max raises lower types to Butterfly, so these share one key, and higher types keep
        // their own. The map is sorted by key, so begin() below is the class that goes first.
        if (isFree(special)) classes[std::max(special->getEffectType(), EffectType::Butterfly)].push_back(special);
    }
    if (classes.empty()) return;
    // Queues one class per call. The later classes wait for another call, which finds them if they
    // are still on the board.
    for (ElementNode* special : classes.begin()->second) board.addDelayExplodeElement(special);
}

void didExplodeBonusEffect(Board& board, EffectType effect, TilePoint cell, float delay) {
    if (!board.isBonusTime() || effect == EffectType::None || !board.getLevel()->checkBonusCoins()) return;
    // The level gets the coins immediately; just the report to the callback waits for the delay.
    board.getLevel()->addBonusCoins(BonusUtils::getEffectBonus(effect));
    later(board, delay, addEffectBonusCoins, effect, cell);
}

void updateDelayedExplosions(Board& board, float seconds) {
    float& timer = board.state<ExplosionQueue>().delayedExplodeTimer;
    // An empty queue sets the timer back, so a newly filled one waits a full interval first. With
    // updates of 0.08 seconds, the timer reads 0.08, 0.16, then 0.24, and the third update sets
    // one off.
    timer = board.delayedExplodeNodes.empty() ? 0 : timer + seconds;
    if (timer <= kExplosionInterval) return;
    timer = 0;

    // Draws from a copy, since the loop removes entries from the board's own queue. It ends at the
    // first special that can go off, or when the copy runs out.
    for (ElementNodes waiting = board.delayedExplodeNodes.nodes(); !waiting.empty();) {
        // Retained keeps the special alive after it has left the queue, until its explosion has
        // been started.
        const Retained<ElementNode> special = takeRandom(waiting);
        if (special->getMatchStatus() == MatchStatus::DelayedExplosion) {
            board.removeDelayExplodeElement(special);
            return explodeEffectElementNode(board, special);
        }
        // Something else has claimed it, and its status is that rule's.
        board.delayedExplodeNodes.remove(special);
    }
}

}  // namespace plumvale
