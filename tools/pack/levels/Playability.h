#pragma once

#include "pack/levels/LevelDraft.h"

namespace pack {

/// Stops the build at a level that the rules cannot play.
void checkPlayable(const LevelDraft& level);

}  // namespace pack
