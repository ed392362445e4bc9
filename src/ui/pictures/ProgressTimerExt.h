#pragma once

#include "core/Prelude.h"
#include "engine/graphics/ProgressView.h"

namespace plumvale {

/// The game's name for a bar or a sweep. The engine's own already fades with its parent.
using ProgressTimerExt = ProgressView;

}  // namespace plumvale
