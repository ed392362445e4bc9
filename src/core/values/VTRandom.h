#pragma once

#include "core/Prelude.h"

namespace vantor2d {

/// Draws from the engine's shared generator. Every range includes both ends, takes them in either order, and costs no
/// draw when they are equal.
class VTRandom {
public:
    static float random0_1();
    static bool randomBool() { return random0_1() >= 0.5f; }
    static float randomPercent() { return random0_1() * 100; }

    static int randomIntBetween(int a, int b);
    static int randomIntRange(int centre, int range) { return randomIntBetween(centre - range, centre + range); }
    /// From 0 to n, and n is included: an index needs `randomInt(count - 1)`.
    static int randomInt(int n) { return randomIntBetween(0, n); }

    static float randomFloatBetween(float a, float b);
    static float randomFloatRange(float centre, float range) {
        return randomFloatBetween(centre - range, centre + range);
    }
    static float randomFloat(float x) { return randomFloatBetween(0, x); }
};

}  // namespace vantor2d
