/*
 * Connects the timed features to the rest of the game. Hub features hand their factory functions
 * to HubEntry::add, in the order written here, and level features fill hooks in the shared
 * LevelExtras, which build a node or layer when they are called. The smaller add functions are
 * called from addLiveOpsEntries, so calling one of them again beside it would register its entry
 * twice.
 */
#include "liveops-ui/LiveOpsEntries.h"

#include "game/LevelExtras.h"
#include "hub/HubEntry.h"
#include "liveops-ui/challenge/ChallengeProgressNode.h"
#include "liveops-ui/dreamland/DreamlandGameLayer.h"
#include "liveops-ui/dreamland/DreamlandQuitNode.h"
#include "liveops-ui/events/EventEntries.h"
#include "liveops-ui/missions/MissionCompletedPanel.h"
#include "liveops-ui/race/RaceEntries.h"

namespace plumvale {

void addLiveOpsEntries() {
    addMissionBanner();
    // The daily bonus comes back first; the welcome-back gift, after it.
    HubEntry::add(makeDailyBonusEntry);
    HubEntry::add(makeWelcomeBackEntry);
    addRaceEntries();
    HubEntry::add(makeStarChestEntry);
    HubEntry::add(makeUpdateRewardEntry);
    HubEntry::add(makeMissionsEntry);
    HubEntry::add(makeVaridAridEntry);
    HubEntry::add(makeVideoSpinEntry);
    HubEntry::add(makeBalloonEntry);
    HubEntry::add(makeTreasureSeasonEntry);
    HubEntry::add(makeSubmarineEntry);
    HubEntry::add(makeStarChallengeEntry);
    HubEntry::add(makeEndlessTreasureEntry);
    addChallengeLevels();
    addDreamland();
}

void addChallengeLevels() {
    HubEntry::add(makeChallengeLevelsEntry);
    LevelExtras& extras = LevelExtras::shared();
    // Both dialogs tick the levels passed; the cross marks the level whose loss would undo them.
    extras.challengeProgress = [](int levelID, bool aboutToLose) -> Node* {
        // The caller's aboutToLose is passed on as it is; the flag before it is true for both
        // uses.
        return ChallengeProgressNode::create(levelID, true, aboutToLose);
    };
    extras.challengeQuitNode = [](int levelID) -> Node* { return ChallengeQuitNode::createWithLevelID(levelID); };
}

void addDreamland() {
    HubEntry::add(makeDreamlandEntry);
    LevelExtras& extras = LevelExtras::shared();
    // Makes a new layer at each call and hands it over as a plain GameLayer, so the caller needs
    // no dreamland header.
    extras.dreamlandGameLayer = []() -> GameLayer* { return make<DreamlandGameLayer>(); };
    extras.dreamlandQuitNode = []() -> Node* { return DreamlandQuitNode::create(); };
}

void addMissionBanner() {
    // The banner gets its mission and scale from the caller at the time it is shown; nothing is
    // kept here.
    LevelExtras::shared().missionBanner = [](Mission* mission, float scale) {
        return MissionCompletedPanel::create(mission, scale);
    };
}

}  // namespace plumvale
