#include "liveops/ui/LiveOpsEntries.h"

#include "game/LevelExtras.h"
#include "hub/HubEntry.h"
#include "liveops/ui/missions/MissionCompletedPanel.h"
#include "liveops/ui/race/RaceEntries.h"

namespace plumvale {

void addLiveOpsEntries() {
    addMissionBanner();
    addRaceEntries();
    HubEntry::add(makeStarChestEntry);
    HubEntry::add(makeUpdateRewardEntry);
}

void addMissionBanner() {
    LevelExtras::shared().missionBanner = [](Mission* mission, float scale) {
        return MissionCompletedPanel::create(mission, scale);
    };
}

}  // namespace plumvale
