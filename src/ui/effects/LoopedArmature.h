#pragma once

#include <string_view>

#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

/// An effect that repeats a movement. Ready for `place`, which passes on the null of a missing file.
Armature* loopArmature(GameAnimationType type, std::string_view movement, float scale = 1);

/// The rays behind a dialog's icon.
inline Armature* makeIconShine(float scale = 0.8f) {
    return loopArmature(GameAnimationType::IconShine, "Effect_IconShine", scale);
}

}  // namespace plumvale
