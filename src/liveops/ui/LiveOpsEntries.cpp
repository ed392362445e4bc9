/*
 * Hands the hub the makers of four entries, and gives the levels a function that creates the
 * mission banner, so both build these pieces only when they call for them.
 */
#include "liveops/ui/LiveOpsEntries.h"

#include "game/LevelExtras.h"
#include "hub/HubEntry.h"
#include "liveops/ui/missions/MissionCompletedPanel.h"

namespace plumvale {

void addLiveOpsEntries() {
    addMissionBanner();
    HubEntry::add(makeStarChestEntry);
    HubEntry::add(makeUpdateRewardEntry);
    HubEntry::add(makeVideoSpinEntry);
    HubEntry::add(makeBalloonEntry);
}

void addMissionBanner() {
    LevelExtras::shared().missionBanner = [](Mission* mission, float scale) {
        return MissionCompletedPanel::create(mission, scale);
    };
}

}  // namespace plumvale
