#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// Sets a clock at `homeX` of its parent, left of the countdown that it stands beside, or further out where the
/// countdown has grown into it, as a long one does in the scripts whose words cannot shrink further, so that its ink
/// keeps `gap` of the parent's points from the countdown's glyphs. Once the countdown has `ended`, and shows its word
/// for it in the middle, the clock stands beside the word, that far from it, wherever that is.
void setClockBeside(Node& clock, float homeX, const Node& countdown, float gap, bool ended);

}  // namespace plumvale
