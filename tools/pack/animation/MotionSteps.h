#pragma once

#include <memory>
#include <vector>

#include "pack/frame/Plan.h"

namespace pack {

class AnimationRow;
struct MotionLibrary;

/// A row of animations/, read, with where it is written.
struct ReadAnimation {
    Json source;
    std::shared_ptr<const AnimationRow> row;
};

/// Every row of animations/, with the pictures of its parts drawn from `library`.
std::vector<ReadAnimation> readAnimations(const Plan& plan, const MotionLibrary& library);

/// A job for each file that animations/ describes.
void planAnimations(Plan& plan);
/// A job for each file that particles/ describes.
void planParticles(Plan& plan);

}  // namespace pack
