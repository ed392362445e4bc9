#pragma once

#include <memory>

namespace plumvale {

class HubEntry;
class MainLayerBoard;

/// Registers the hub entries of the timed features whose dialogs are here: the star chest and the update's gift.
void addLiveOpsEntries();

std::unique_ptr<HubEntry> makeStarChestEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeUpdateRewardEntry(MainLayerBoard& hub);

}  // namespace plumvale
