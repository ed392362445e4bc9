#pragma once

#include <memory>

namespace plumvale {

class HubEntry;
class MainLayerBoard;

std::unique_ptr<HubEntry> makeRaceEntry(MainLayerBoard& hub);

/// The race's hub entry, and its board, dialog and warning in a level's start and quit dialogs.
void addRaceEntries();

}  // namespace plumvale
