#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Rig.h"

namespace pack {

/// A clip as functions of time, which add up. Baking turns it into the keyframes that the engine plays.
struct ClipDraft {
    struct Tween {
        int bone;
        /// Changes the pose as it should be at that share of the clip.
        std::function<void(double share, engine::BonePose& pose)> apply;
    };

    std::string name;
    double duration = 0;
    /// The bones that this clip shows although they are hidden at rest.
    std::set<int> revealed;
    std::vector<Tween> tweens;

    /// Samples every step of the game and keeps only the keys that straight lines cannot stand in for.
    engine::Clip bake(const std::vector<engine::Bone>& bones) const;
};

}  // namespace pack
