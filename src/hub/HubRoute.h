#pragma once

#include "app/LayerType.h"

namespace plumvale {

class LayerBoard;

/// Leaves an event's screen for the player's main hub: the town, or the level map at the section last shown.
void goBackToHub(LayerBoard& screen, LayerType from);

}  // namespace plumvale
