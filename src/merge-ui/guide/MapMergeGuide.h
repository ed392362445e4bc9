#pragma once

#include <memory>

#include "hub/HubEntry.h"

namespace plumvale {

/// The level map's tutorial of the merge game: at the level that opens it, the map's merge button is lifted above a
/// shadow until the player taps it.
std::unique_ptr<HubEntry> makeMapMergeGuideEntry(MainLayerBoard& hub);

}  // namespace plumvale
