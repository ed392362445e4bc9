/*
 * Forwards each draw to the generator behind Random::shared() and adds no range check or
 * reordering of its own.
 */
#include "core/values/VTRandom.h"

#include "engine/system/Random.h"

namespace vantor2d {

float VTRandom::random0_1() {
    return Random::shared().unit();
}

int VTRandom::randomIntBetween(int a, int b) {
    return Random::shared().intBetween(a, b);
}

float VTRandom::randomFloatBetween(float a, float b) {
    return Random::shared().floatBetween(a, b);
}

}  // namespace vantor2d
