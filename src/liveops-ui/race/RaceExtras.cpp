/*
 * Registers factories for the race board, alert and quit node with the shared level extras, and
 * the race entry with the hub, so each screen is built only when its factory is called.
 */
#include "game/LevelExtras.h"
#include "hub/HubEntry.h"
#include "liveops-ui/race/RaceBoard.h"
#include "liveops-ui/race/RaceChallengeAlert.h"
#include "liveops-ui/race/RaceEntries.h"
#include "liveops-ui/race/RaceQuitNode.h"

namespace plumvale {

void addRaceEntries() {
    LevelExtras& extras = LevelExtras::shared();
    extras.raceBoard = [](float scale) -> RaceBoardBase* { return RaceBoard::create(scale); };
    extras.raceAlert = []() -> AlertBoard* { return RaceChallengeAlert::create(); };
    extras.raceQuitNode = []() -> Node* { return RaceQuitNode::create(); };
    HubEntry::add(makeRaceEntry);
}

}  // namespace plumvale
