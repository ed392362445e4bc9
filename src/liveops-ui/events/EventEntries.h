#pragma once

#include <memory>

namespace plumvale {

class HubEntry;
class MainLayerBoard;

/// The event modes of the side columns.
std::unique_ptr<HubEntry> makeSubmarineEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeStarChallengeEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeEndlessTreasureEntry(MainLayerBoard& hub);

}  // namespace plumvale
