#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/system/Value.h"

namespace engine {

/// What a particle file says, in points, seconds and degrees. See docs/file-forms.md.
struct ParticleRecipe {
    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    static constexpr float kForever = -1;

    /// Beside the file.
    std::string texture;
    /// Particles at the start, and then so many a second for `duration`.
    int burst = 0;
    float rate = 0;
    float duration = kForever;
    Range life{1, 1};

    /// They are born anywhere in this box around the emitter, and `radius` further along their direction.
    Size area;
    Range radius;
    /// Anticlockwise from the x axis.
    Range direction{0, 360};
    Range speed;
    Vec2 gravity;
    /// The share of its speed that a particle loses each second.
    float drag = 0;

    /// The width of a particle at scale 1.
    Range size{10, 10};
    Range rotation;
    Range spin;
    /// Turns each particle's right side the way it was thrown.
    bool aligned = false;
    /// How often a second it tumbles over, as paper does.
    Range flutter;
    /// Values at even intervals from birth to death.
    std::vector<float> scale{1};
    std::vector<float> opacity{1};
    /// Each particle takes one of them.
    std::vector<Color> colors{color::kWhite};
    bool additive = false;
    bool attached = false;

    /// Nothing when the description names no texture or holds numbers that make no sense.
    static std::optional<ParticleRecipe> fromValue(const Value& description);
    Value toValue() const;
};

}  // namespace engine
