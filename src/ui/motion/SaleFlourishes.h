#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

// The little motions that make a sale's pictures call for attention. Both run for as long as the node lives.

/// The title's icons jump one after another, a beat apart: `place` counts them from 1, left to right.
void runTitleWave(Node* icon, int place);

/// The plus sign between two cards swells and wobbles, then rests for a second.
void runPlusPulse(Node* plus);

}  // namespace plumvale
