#include "board/ItemLayer.h"
#include "game/dialogs/notices/LevelCompletedAlert.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/BonusTime.h"
#include "game/scene/CollectFlights.h"
#include "game/scene/ComboBanner.h"
#include "game/scene/GameLayer.h"
#include "game/scene/HudControls.h"
#include "game/scene/PlayOn.h"
#include "game/scene/SceneOrder.h"
#include "game/scene/StartBonuses.h"
#include "game/scene/Tutorial.h"
#include "level/Level.h"
#include "platform/analytics/TAEventLevel.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {

void GameLayer::startGame() {
    if (std::exchange(gameStarted_, true)) return checkMovable();
    continuePlay();
    // Its answer has the first board searched for a move.
    itemLayer_->checkDidRepairElementNodes();
}

bool GameLayer::isWaitingForPlayer() const {
    return isTouchEnabled() && itemLayer_->isAtRest() && !flights_->isFlying() && !tutorial_->isBetweenSteps();
}

void GameLayer::stopPlay() {
    controls_->resetSelectedBoosterMenuItem();
    controls_->closePopUps();
    itemLayer_->disableHint();
    disableGameLayer();
}

void GameLayer::continuePlay() {
    if (isDecided() || shuffling_ || hasEnded()) return;
    // A tutorial allows nothing but its own moves.
    if (tutorial_->isGuideLevel()) return enableTouch();
    enableGameLayer();
    itemLayer_->enableHint();
}

// ---- What the board and the units report

void GameLayer::onDidExchangeElementNodes(bool freeSwap) {
    if (freeSwap) return;
    tutorial_->didExchangeElementNodes();
    if (!std::exchange(levelMarkedPlayed_, true)) onMarkNeedCost();
    level_->consumeMoves(1);
    topHubLayer_->updateMovesLabel();
    checkLevelGoals();
}

void GameLayer::onDidRepairElementNodes() {
    if (bonusTime_->hasBegun()) return bonusTime_->bonusTime();
    if (!flights_->isFlying()) tutorial_->didRepairElementNodes();

    if (isDecided()) {
        checkLevelGoals();
    } else if (startBonuses_->isWaitingForBoard()) {
        startBonuses_->checkPreBoosters();
    } else if (isTouchEnabled()) {
        checkMovable();
    }
}

void GameLayer::collectActionDone() {
    if (!flights_->isFlying() && itemLayer_->isAtRest()) tutorial_->didRepairElementNodes();
    checkLevelGoals();
}

void GameLayer::onGoalBooked() {
    // The goals are decided when a booking meets them, not when the first piece lands on its counter, up to seconds
    // later: from then on the moves and the way out belong to the win.
    if (goalsCompleted_ || !level_->checkLevelGoals()) return;
    // The win is recorded in this step, unless an offer of moves already stands, whose answer decides. A booster that
    // made the booking has been charged before it, or is charged later in the same call, whose commit holds both.
    if (!playOn_->isOffering() && !hasEnded()) recordWin();
    // Play stops a step later: stopping puts the selected booster back, which would leave that booster unpaid.
    run(act::after(0, [this] { checkLevelGoals(); }));
}

void GameLayer::didCollectMoves(int moves) {
    level_->addExtraMoves(moves);
    topHubLayer_->updateMovesLabel();
    checkLevelGoals();
}

void GameLayer::onComboBannerFinished() {
    checkLevelGoals();
    if (std::exchange(reshufflePending_, false) && !isDecided()) reshuffle();
}

// ---- The goal check

void GameLayer::checkLevelGoals() {
    // Things still arrive after the decision: a watch that the bonus time hits, a prize whose cover was breaking.
    if (bonusTime_->hasBegun() || playOn_->isOffering() || hasEnded()) return;

    const bool wasDecided = isDecided();
    goalsCompleted_ = level_->checkLevelGoals();
    movesOut_ = !goalsCompleted_ && level_->getRemainMoves() < 1;
    if (!isDecided()) {
        if (!wasDecided) return;
        continuePlay();
        return itemLayer_->checkDidRepairElementNodes();
    }

    stopPlay();
    if (goalsCompleted_) recordWin();
    // The banner's skeletons are read while the board comes to rest, ahead of the frame that shows it.
    if (goalsCompleted_ && !wasDecided) LevelCompletedAlert::loadAhead();
    // Each of these runs the check again when it is over.
    if (!itemLayer_->isAtRest() || flights_->isFlying() || comboBanner_->isShowing()) return;
    tutorial_->skip();
    if (goalsCompleted_) {
        bonusTime_->startBonusTime();
    } else {
        playOn_->showPlayOnAlert();
    }
}

// ---- A board without a move

void GameLayer::checkMovable() {
    if (isDecided() || hasEnded() || shuffling_ || reshufflePending_ || itemLayer_->isRepairingElementNodes()) return;
    level_->checkMovable();
    if (level_->getMatchHintsCount() > 0 || level_->checkLevelGoals()) return;

    levelEvent_->shuffle();
    stopPlay();
    reshufflePending_ = comboBanner_->isShowing();
    if (!reshufflePending_) reshuffle();
}

void GameLayer::runNoMatchesAnimaiton() {
    place(playArmatureOnce(GameAnimationType::NoMatches, "Effect_NoMatches"), this, itemLayer_->getPosition(),
          scene_order::kEffect);
    playEffect(SoundEffect::NoMatch);
}

void GameLayer::reshuffle() {
    runNoMatchesAnimaiton();
    shuffling_ = true;
    run(act::after(1, [this] { itemLayer_->runShuffleAction(); }));
}

void GameLayer::onShuffleElementNodesSuccess() {
    if (std::exchange(shuffling_, false)) continuePlay();
}

}  // namespace plumvale
