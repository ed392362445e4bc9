/*
 * Connects a step of the ladder with a level of the pack: the pack number finds the configuration,
 * while the step number drives the player's progress.
 */
#include "liveops/modes/DreamlandLevel.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/base/Log.h"
#include "level/config/LevelCfg.h"
#include "liveops/modes/DreamlandData.h"

namespace plumvale {

bool DreamlandLevel::init(int step, int packLevel) {
    dreamlandID_ = step;
    levelID_ = packLevel;
    return true;
}

std::string DreamlandLevel::getLevelIDString() const {
    return formatText("DreamlandLevel_%d_%d", dreamlandID_, levelID_);
}

LevelCfg* DreamlandLevel::getLevelCfg() {
    if (!levelCfg_) levelCfg_ = DataConfig::shareInstance()->getDreamlandLevelCfg(levelID_);
    return levelCfg_;
}

void DreamlandLevel::updateLevelStatus() {
    DreamlandData* ladder = DataManager::currentUser()->getDreamlandData();
    ladder->setCurrentLevelID(dreamlandID_ + 1);
    ladder->markLevelFinished();
    // Must come before the save: `DreamlandData` resets the whole run when it reads a record that
    // still has this mark.
    ladder->clearPlayingGame();
    DataManager::saveUserData();
}

}  // namespace plumvale
