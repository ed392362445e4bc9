#pragma once

#include <string>

#include "ui/effects/EffectIds.h"

// Where the package keeps each effect. All answer the empty text for a type without a file.

namespace plumvale {

/// Without its extension. The last part is the armature's name.
std::string armatureFile(GameAnimationType type);
std::string skeletonFile(SpineAnimationType type);
std::string particleFile(GameParticleType type);

}  // namespace plumvale
