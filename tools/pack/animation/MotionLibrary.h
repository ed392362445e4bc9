#pragma once

#include <map>
#include <optional>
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

    /// The frames and pictures of art/, once `addArt` has been called.
    std::map<std::string, Drawing> art;

    explicit MotionLibrary(const Plan& plan);
    void addArt(const Plan& plan);
    /// Nothing unless the name ends as a picture's does. Throws PhraseError when art/ lacks it.
    std::optional<Drawing> findArt(const std::string& name) const;
};

}  // namespace pack
