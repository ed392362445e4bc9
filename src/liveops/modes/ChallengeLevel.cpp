/*
 * Ties a level in play to the player's challenge record: challenge and place together find its
 * configuration, and finishing it moves the record on by one level and saves.
 */
#include "liveops/modes/ChallengeLevel.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "engine/base/Log.h"
#include "level/config/LevelCfg.h"
#include "liveops/modes/ChallengeLevelsData.h"

namespace plumvale {

bool ChallengeLevel::init(int challengeID, int index) {
    challengeID_ = challengeID;
    levelID_ = index;
    return true;
}

std::string ChallengeLevel::getLevelIDString() const {
    return formatText("ChallengeLevel_%d_%d", challengeID_, levelID_);
}

LevelCfg* ChallengeLevel::getLevelCfg() {
    // A null result is not remembered, so the next call asks again.
    if (!levelCfg_) levelCfg_ = DataConfig::shareInstance()->getChallengeLevelCfg(challengeID_, levelID_);
    return levelCfg_;
}

void ChallengeLevel::updateLevelStatus() {
    DataManager::sharedChallengeLevelsData()->levelDidFinished();
    DataManager::saveUserData();
}

}  // namespace plumvale
