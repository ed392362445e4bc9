#pragma once

#include <memory>

namespace plumvale {

class HubEntry;
class MainLayerBoard;

/// The event modes of the side columns.
std::unique_ptr<HubEntry> makeSubmarineEntry(MainLayerBoard& hub);

}  // namespace plumvale
