#pragma once

#include <cstdint>

#include "pack/levels/LevelDraft.h"

namespace pack {

/// The guide file for the steps under a level's "guide".
Json guideFile(std::int64_t levelNumber, const LevelDraft& level);

}  // namespace pack
