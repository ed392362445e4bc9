#pragma once

#include "pack/frame/Plan.h"

namespace pack {

/// A job for each file that animations/ describes.
void planAnimations(Plan& plan);
/// A job for each file that particles/ describes.
void planParticles(Plan& plan);

}  // namespace pack
