#pragma once

#include "pack/draw/Layer.h"
#include "pack/draw/Line.h"

namespace pack {

/// Takes the line's effects, in the order written. Percentages and defaults follow the layer's smaller side.
std::vector<Effect> takeEffects(Line& line, Extent size);

}  // namespace pack
