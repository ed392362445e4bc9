#pragma once

#include <vector>

#include "ui-lib/resolution/VTResolution.h"

namespace plumvale {

// The definitions that the game can be drawn in, for the developer screens that switch between them.

/// Each definition of the game's resolutions once, in their order.
std::vector<VTDefinitionType> gameDefinitions();
/// Fits every screen to the sharpest resolution of each of the definitions.
void useDefinitions(const std::vector<VTDefinitionType>& definitions);

}  // namespace plumvale
