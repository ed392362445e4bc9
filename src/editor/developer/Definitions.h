#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui-lib/resolution/VTResolution.h"

namespace plumvale {

// The definitions that the game can be drawn in, for the developer screens that switch between them.

/// Each definition of the game's resolutions once, in their order.
std::vector<VTDefinitionType> gameDefinitions();
/// Fits every screen to the sharpest resolution of each of the definitions.
void useDefinitions(const std::vector<VTDefinitionType>& definitions);
/// Its portrait width, as "720P".
std::string definitionText(VTDefinitionType definition);

/// Where the value stands in the list, or -1.
template <class T>
int placeOf(const std::vector<T>& list, T value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace plumvale
