/*
 * Adapts the main level scene to two event modes by overriding its background, cost and exit
 * hooks. Challenge levels keep their cost and losses in the user's challenge data, while unlimited
 * levels change only the picture and the way out.
 */
#include "game/scene/EventGameLayers.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/text/Format.h"
#include "game/scene/LevelEnding.h"
#include "level/Level.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/ChallengeStages.h"

namespace plumvale {
namespace {

ChallengeLevelsData& challenge() {
    return *DataManager::currentUser()->getChallengeLevelsData();
}

}  // namespace

void ChallengeGameLayer::loadBackground() {
    const int stage = challengeStageOf(getLevel()->getLevelID());
    showBackground(util::Format("ChallengeLevels/ChallengeLevelsLayerBg_{0}.webp", stage), anchor::kCenter);
}

void ChallengeGameLayer::onMarkNeedCost() {
    challenge().markNeedCostEnergy();
}

void ChallengeGameLayer::onClearNeedCost() {
    challenge().clearNeedCostEnergy();
}

void ChallengeGameLayer::concludeAttempt(const LevelEnding& ending) {
    // A win returns before the failure is recorded and leads on to the next level's number; a loss
    // below passes `kThisLevel`.
    if (ending.isWin()) return exitGameLayerScene(getLevel()->getLevelID() + 1);
    challenge().levelDidFailed();
    // The energy is spent for good: a kill on the way back must not return it.
    DataManager::saveUserData();
    exitGameLayerScene(kThisLevel);
}

void UnlimitedGameLayer::loadBackground() {
    showBackground("UnlimitedLevels/UnlimitedLevelBg_4.webp", anchor::kCenter);
}

}  // namespace plumvale
