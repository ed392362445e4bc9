#pragma once

#include <memory>

namespace plumvale {

class HubEntry;
class MainLayerBoard;

/// Registers the hub entries of the timed features whose dialogs are here, and what they add to a level.
void addLiveOpsEntries();
/// The banner of a completed mission, over a level and on the hubs.
void addMissionBanner();
/// The challenge's button and announcement on the hubs, and its progress in the level dialogs.
void addChallengeLevels();
/// The dream ladder's button, announcement and leftover pot on the hubs, its level scene and its loss panel.
void addDreamland();

std::unique_ptr<HubEntry> makeDailyBonusEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeMissionsEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeStarChestEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeUpdateRewardEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeVaridAridEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeWelcomeBackEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeVideoSpinEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeBalloonEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeChallengeLevelsEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeDreamlandEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeTreasureSeasonEntry(MainLayerBoard& hub);

}  // namespace plumvale
