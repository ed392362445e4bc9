#pragma once

#include <cstdint>
#include <string>

#include "pack/frame/Json.h"
#include "pack/map/MapPath.h"

namespace pack {

/// The layers of one section's landscape, for the studio: its ground, ponds, the road and what grows beside it,
/// all in the look that `theme` describes (content/map/sections.json).
Json composeLandscape(const Json& theme, const MapPath& path, double width, int sectionID);

}  // namespace pack
