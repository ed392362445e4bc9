/*
 * Plays one step of the ladder and keeps the user's ladder data in line with the attempt. The
 * playing mark is set and cleared by the two cost hooks. A win goes to the success layer, while a
 * loss is recorded first and then either resets the ladder or opens the fail alert.
 */
#include "liveops-ui/dreamland/DreamlandGameLayer.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/scene/LevelEnding.h"
#include "liveops-ui/dreamland/DreamlandLevelFailAlert.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/DreamlandLevel.h"

namespace plumvale {
namespace {

DreamlandData& ladder() {
    return *DataManager::currentUser()->getDreamlandData();
}

}  // namespace

void DreamlandGameLayer::loadBackground() {
    showBackground("DreamlandLayer/DreamlandMap.webp", anchor::kTop);
}

void DreamlandGameLayer::onMarkNeedCost() {
    ladder().markPlayingGame();
    // From the first move a kill loses the run.
    DataManager::saveUserData();
}

void DreamlandGameLayer::onClearNeedCost() {
    ladder().clearPlayingGame();
}

void DreamlandGameLayer::concludeAttempt(const LevelEnding& ending) {
    if (ending.isWin()) return showGameSuccessLayer();
    // Saved before the alert opens, so closing the game there does not undo the loss.
    ladder().markLevelFailed();
    DataManager::saveUserData();
    auto* step = static_cast<DreamlandLevel*>(getLevel());
    if (step->getDreamlandID() == 1) {
        ladder().reset();
        DataManager::saveUserData();
        silenceEnding();
        return exitGameLayerScene(kThisLevel);
    }
    if (DreamlandLevelFailAlert* alert = DreamlandLevelFailAlert::create(step)) alert->showInNode(this);
}

}  // namespace plumvale
