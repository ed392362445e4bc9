/*
 * Opens an unlimited level's start dialog over its own background and titles it with the level's
 * ID, using the inherited level title.
 */
#include "game/dialogs/start/GameUnlimitedStartAlert.h"

#include "level/Level.h"

namespace plumvale {

GameUnlimitedStartAlert::GameUnlimitedStartAlert(Level* level, bool offerVideo) : GameStartAlert(level, offerVideo) {
    options_.backgroundFile = "AlertBg/GameUnlimitedStartAlertBg.webp";
}

void GameUnlimitedStartAlert::createTitle() {
    createLevelTitle(level_->getLevelID());
}

}  // namespace plumvale
