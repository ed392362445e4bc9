/*
 * Builds the dialog for a lost level: a title from the level's ID, the failing role, the booster
 * choice and the Retry button. The factory picks the class by the level's difficulty, and the
 * constructor settles the background before createView fills the board. Retry and closing both end
 * in a callback, and the dialog dismisses itself only as a test alert.
 */
#include "game/dialogs/leave/GameFailAlert.h"

#include "level/Level.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

GameFailAlert* GameFailAlert::createWithLevel(Level* level, bool offerVideo) {
    return buildThemedAlert<GameFailAlert, GameFailAlertHard, GameFailAlertSuperHard>(LevelTheme::of(level), level,
                                                                                      offerVideo);
}

GameFailAlert::GameFailAlert(Level* level, bool offerVideo, LevelDifficulty difficulty)
    : PreBoosterAlert(level, LevelTheme::of(difficulty), {}), offerVideo_(offerVideo) {
    // theme_ belongs to the base, so it can be read only once the base constructor has run.
    options_.backgroundFile = theme_.file("AlertBg/GameStartAlertBg");
}

bool GameFailAlert::createView() {
    // Names AlertBoard outright, so a createView that PreBoosterAlert may have does not run here;
    // the booster parts are placed below.
    AlertBoard::createView();
    setAnimationType(Animation::Top);
    // The next try is no longer the first, which some rewards depend on.
    level_->checkBonusReward();
    createLevelTitle(level_->getLevelID());

    if (auto* role = GameAnimationManager::getInstance()->createSpineAnimationWithType(SpineAnimationType::Role)) {
        place(role, this, {533, 900})->setAnimation("fail", true);
    }
    place("GameFailAlert/life-1.png", this, {1090, 1370});

    place(theme_.createPicture("Common/PreBoosterBg"), this, {kMid, 380}, anchor::kBottom);
    createBoosters({kMid, 825}, {kMid, 390});
    createPlayButtons(
        "Common.Retry", 230, [this] { retryMenuItemAction(); },
        offerVideo_ ? VideoAdType::FailBooster : VideoAdType::None);
    return true;
}

void GameFailAlert::retryMenuItemAction() {
    // The disabling comes after the callback, so it holds even if the callback enabled the dialog.
    retryCallback(this);
    setEnabled(false);
}

void GameFailAlert::dismissAlert() {
    cancelCallback(this);
    if (isTestAlert()) dismiss();
}

}  // namespace plumvale
