#pragma once

#include <map>
#include <string>

#include "pack/draw/Drawing.h"
#include "pack/frame/Options.h"
#include "pack/frame/Plan.h"

namespace pack {

/// What every file in motions/ offers to animations and particles, by name.
struct MotionLibrary {
    NamedSources motions;
    NamedSources particlePresets;
    /// White, so that they can be tinted.
    std::map<std::string, Drawing> pictures;

    explicit MotionLibrary(const Plan& plan);
};

}  // namespace pack
