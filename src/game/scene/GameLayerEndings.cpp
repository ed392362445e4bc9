/*
 * Settles how a level attempt finishes, whether won, failed, quit or stuck after a shuffle. Those
 * four ways call endLevel with a status, which picks a LevelEnding row, reports the result to
 * analytics, clears the mark of a level in play and opens the success screen or the fail alert. A
 * win is paid earlier, in recordWin, and the energy it credited waits in winEnergy_ until the
 * success screen is built. The dialogs' callbacks then choose between a new attempt, the town and
 * the level map.
 */
#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "app/records/RateData.h"
#include "app/save/SaveStep.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "game/dialogs/leave/GameFailAlert.h"
#include "game/dialogs/leave/QuitLevelAlert.h"
#include "game/dialogs/success/GameSuccessLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/HudControls.h"
#include "game/scene/LevelEnding.h"
#include "game/scene/StartBonuses.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/race/RaceChallenge.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAEventLevel.h"
#include "platform/analytics/TAManager.h"
#include "store/piggy/PiggyBankCollectCoinsAlert.h"

namespace plumvale {
namespace {

constexpr float kLeavingFadeSeconds = 0.5f;

// The pointer is dereferenced unchecked, so a current user must exist before these methods run.
UserData& user() {
    return *DataManager::currentUser();
}

/// When a video is allowed but none is loaded, this asks for one for the next time.
bool canOfferVideo(VideoAdType placement) {
    if (!user().getAdData()->canWatchVideoAd(placement)) return false;
    if (AdManager::isAdVideoCached()) return true;
    AdManager::prepareAdVideo();
    return false;
}

// No advert comes just before the game asks for a rating.

bool isReviewLevel(const Level& level) {
    // The level type is tested first, because the rating list is asked by ID alone and a level of
    // another mode may carry the same number.
    return level.getLevelType() == LevelType::Main && DataManager::sharedAppInfo()->isUserRateLevel(level.getLevelID());
}

bool isRatingPromptDue() {
    const AppInfo& app = *DataManager::sharedAppInfo();
    return app.getInAppRatedNum() < kInAppReviewMaxNum && !app.isANRUser() &&
           DataManager::sharedRateData()->shouldPromptForRating();
}

// An unlimited life spares the life but not the win streak. The race hears of the loss only while
// a round is on and this level counts for it.
void chargeLoss(const Level& level) {
    if (!user().isUnlimitedLife()) user().costLife(1, true);
    user().getWinStreakData()->levelFail();
    RaceChallenge& race = *user().getRaceChallenge();
    if (race.isInRaceRound() && race.isRaceLevelEnabled(&level)) race.levelFail(false);
}

/// A challenge level ends without the success screen, and pays nothing of its own.
bool paysOwnRewards(const Level& level) {
    return level.getLevelType() != LevelType::Challenge;
}

// The result of the search is dereferenced unchecked, so the status must have a row in
// kLevelEndings.
const LevelEnding& endingOf(TALevelEndStatus status) {
    return *std::ranges::find(kLevelEndings, status, &LevelEnding::status);
}

}  // namespace

// Called on the first counted move, once per layer. The mark stays with the user until
// onClearNeedCost, so an attempt that is cut off can still be charged.
void GameLayer::onMarkNeedCost() {
    user().setPlayingLevel(level_->getLevelType(), level_->getLevelID());
    if (level_->getLevelType() == LevelType::Main) user().addLevelTryTime(level_->getLevelID());
}

void GameLayer::onClearNeedCost() {
    user().clearPlayingLevel();
}

void GameLayer::recordWin() {
    // The goal check and onGoalBooked can both get here for the same win, so only the first call
    // pays.
    if (std::exchange(winRecorded_, true)) return;
    // One commit, the step's, saves each file once: the cleared mark, what the play spent, what the level pays and the
    // win. Without the mark's clearing, a kill in the celebration would be charged as a loss.
    const SaveStep::Group group;
    onClearNeedCost();
    if (paysOwnRewards(*level_)) winEnergy_ = creditWinEnergy(*level_);
    level_->updateLevelStatus();
}

// The group joins the saves of the coins and of the bonus time's rating, as in recordWin.
void GameLayer::payBonusTime() {
    const SaveStep::Group group;
    if (paysOwnRewards(*level_)) creditBonusCoins(*level_);
    level_->rateBonusTime();
}

// With no deposit, no alert or a dismissed alert, the path still leads to gameSuccess, so the
// level ends in every case.
void GameLayer::checkPiggyBankCollectCoins() {
    // The win has made the deposit, with its save: the banner only shows it.
    const std::optional<PiggyBankDeposit>& deposit = level_->getPiggyBankDeposit();
    if (!deposit) return gameSuccess();

    AlertBoard* alert = PiggyBankCollectCoinsAlert::createWithLevel(*deposit);
    if (!alert) return gameSuccess();
    alert->didDismissCallback = [this] { gameSuccess(); };
    alert->showInNode(this);
}

// ---- The four endings

void GameLayer::gameSuccess() {
    endLevel(TALevelEndStatus::Win);
}

void GameLayer::gameFail() {
    endLevel(TALevelEndStatus::Fail);
}

void GameLayer::onQuitLevelAlertDidQuit(QuitLevelAlert*) {
    endLevel(TALevelEndStatus::Quit);
}

void GameLayer::onShuffleElementNodesFail() {
    shuffling_ = false;
    endLevel(TALevelEndStatus::ShuffleFailed);
}

// The event's end status doubles as the flag for a finished attempt. Once endLevel sets it, the
// goal check, continuePlay and mayQuit hold still.
bool GameLayer::hasEnded() const {
    return levelEvent_->getEndStatus() != TALevelEndStatus::None;
}

void GameLayer::endLevel(TALevelEndStatus status) {
    const LevelEnding& ending = endingOf(status);
    // The advert value is added before concludeAttempt, whose dialogs ask for the interstitial.
    if (ending.countsForAdverts) user().getAdData()->addInterstitialValue(ending.isWin());
    if (ending.isWin()) levelEvent_->setStars(level_->getStar());
    // The stars and the status go in before the report is sent, and showGameFailAlert reads the
    // status back to find its row.
    levelEvent_->setEndStatus(status);
    TAManager::levelEnd(levelEvent_, user().getCoinCount(), user().getCurrentLevelID());

    onClearNeedCost();
    // Reset ahead of concludeAttempt and read after it, so whatever sets the flag in between keeps
    // the ending's own sound from playing.
    endingSilenced_ = false;
    concludeAttempt(ending);
    if (ending.sound != SoundEffect::None && !endingSilenced_) playEffect(ending.sound);
}

void GameLayer::concludeAttempt(const LevelEnding& ending) {
    if (ending.isWin()) return showGameSuccessLayer();
    // The charge comes before the alert, which looks at the lives left. A player on the last life
    // drops from 1 to 0 and, unless the refill update adds one, is offered no video.
    if (ending.isPlayersLoss) chargeLoss(*level_);
    showGameFailAlert();
}

// ---- Their dialogs

void GameLayer::showGameSuccessLayer() {
    const bool isMainLevel = level_->getLevelType() == LevelType::Main;
    // The count starts afresh here and a main level raises it once, before the same RateData is
    // asked whether a prompt is due.
    DataManager::sharedRateData()->clearEventCount();
    if (isMainLevel) DataManager::sharedRateData()->incrementEventCount();
    if (!isReviewLevel(*level_) && !(isMainLevel && isRatingPromptDue())) user().getAdData()->showInterstitialAds();

    // When checkBonusCoins is true, canOfferVideo is not called at all, so no video is requested
    // for later either.
    const bool offerVideo = !level_->checkBonusCoins() && canOfferVideo(VideoAdType::GameSuccess);
    if (GameSuccessLayer* screen = GameSuccessLayer::createWithLevel(level_, offerVideo, winEnergy_)) {
        screen->nextCallback = [this](GameSuccessLayer* sender) { onGameSuccessLayerDidNext(sender); };
        screen->showInNode(this);
    }
}

void GameLayer::showGameFailAlert() {
    // hasEnded is tested first, so the table is never searched for the status None.
    const bool allowsAdvert = !hasEnded() || endingOf(levelEvent_->getEndStatus()).countsForAdverts;
    if (allowsAdvert && !isReviewLevel(*level_)) user().getAdData()->showInterstitialAds();
    // Lives that have refilled meanwhile are credited before the count decides on the video.
    user().updateLifeRefillTime();
    const bool offerVideo = user().getLifeCount() > 0 && canOfferVideo(VideoAdType::FailBooster);
    DataManager::sharedRateData()->clearEventCount();

    if (GameFailAlert* alert = GameFailAlert::createWithLevel(level_, offerVideo)) {
        alert->cancelCallback = [this](GameFailAlert* sender) { onGameFailAlertDidCancel(sender); };
        alert->retryCallback = [this](GameFailAlert* sender) { onGameFailAlertDidRetry(sender); };
        alert->showInNode(this);
    }
}

void GameLayer::showQuitLevelAlert() {
    pauseGameLayer();
    // With no move consumed the player leaves at once. endLevel is not reached, so no life, streak
    // or race is charged.
    if (leaveUnplayed()) return exitGameLayerScene(kThisLevel);

    controls_->closePopUps();
    QuitLevelAlert* alert = QuitLevelAlert::createWithLevel(level_);
    // The layer is already paused here, so a failed alert has to resume it or the level would stay
    // frozen.
    if (!alert) return resumeGameLayer();
    alert->continueCallback = [this](QuitLevelAlert* sender) { onQuitLevelAlertDidContinue(sender); };
    alert->quitCallback = [this](QuitLevelAlert* sender) { onQuitLevelAlertDidQuit(sender); };
    alert->showInNode(this);
}

// Returns true, after refunding the pre-boosters, only if no move has been consumed. One move is
// enough to forfeit them.
bool GameLayer::leaveUnplayed() {
    if (level_->getConsumeMoves() > 0) return false;
    startBonuses_->refundPreBoosters();
    return true;
}

void GameLayer::onApplicationWillEnd() {
    if (!hasEnded()) leaveUnplayed();
}

// With a life left the alert starts the level again. Without one the player goes back, and a main
// level is kept as the one to start from.
void GameLayer::onGameFailAlertDidRetry(GameFailAlert* alert) {
    user().updateLifeRefillTime();
    if (user().getLifeCount() > 0) return alert->replaceGameLayer();
    if (level_->getLevelType() == LevelType::Main) user().setStartLevelID(level_->getLevelID());
    exitGameLayerScene(kThisLevel);
}

void GameLayer::onGameSuccessLayerDidNext(GameSuccessLayer*) {
    // An unlock ID below 1 means there is nothing new to go to, so the exit stays on this level.
    const int unlockedID = user().getUnlockLevelID();
    if (level_->getLevelType() != LevelType::Main || unlockedID < 1) return exitGameLayerScene(kThisLevel);
    user().setStartLevelID(unlockedID);
    exitGameLayerScene(level_->getLevelID() + 1);
}

void GameLayer::replaceSceneWithFade(Scene* scene) {
    // Input stops before the fade begins, so nothing can be tapped while the old scene is still
    // visible.
    disableGameLayer();
    unloadOnDestroy_ = true;
    Stage::replaceScene(FadeTransition::create(kLeavingFadeSeconds, scene));
}

// A levelID below 1 stands for the level just played. After the last level the caller passes
// kMaxLevelID + 1, which is cut back to kMaxLevelID. The town takes no level at all.
void GameLayer::exitGameLayerScene(int levelID) {
    if (user().getMainLayerType() == LayerType::Town) return leaveFor(route::Town{.from = getLayerType()});
    // A level file beyond the last, as testers play, leaves for the last level's place on the map.
    const int shownID = std::min(levelID < 1 ? level_->getLevelID() : levelID, kMaxLevelID);
    leaveFor(route::LevelMap{.from = getLayerType(), .levelID = shownID});
}

}  // namespace plumvale
