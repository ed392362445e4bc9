#pragma once

#include "ui-lib/scroll/VTScrollLayer.h"

namespace vantor2d {

constexpr float kBouncesLightMaxRate = 0.3f;
constexpr float kBouncesStrongMaxRate = 0.25f;

/// How content behaves beyond an edge.
struct BounceRules {
    /// The share of the view that it can be pulled out, and of the finger's way that it follows at most.
    float maxRate;
    /// The share of the view over which the resistance grows to a standstill.
    float range;
    float gain;
};

constexpr BounceRules rulesOf(VTScrollLayer::Bounce bounce) {
    switch (bounce) {
        case VTScrollLayer::Bounce::Light: return {kBouncesLightMaxRate, 0.5f, 1};
        case VTScrollLayer::Bounce::Strong: return {kBouncesStrongMaxRate, 0.25f, 0.5f};
        default: return {0, 0, 0};
    }
}

}  // namespace vantor2d
