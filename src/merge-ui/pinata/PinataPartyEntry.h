#pragma once

#include <memory>

namespace plumvale {

class HubEntry;
class MainLayerBoard;

/// The pinata party's start and end in a hub's chain of pop-ups, from town level 9.
std::unique_ptr<HubEntry> makePinataPartyEntry(MainLayerBoard& hub);

}  // namespace plumvale
