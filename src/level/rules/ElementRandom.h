#pragma once

#include <cstdint>
#include <optional>

#include "core/Prelude.h"
#include "engine/system/Random.h"

namespace plumvale {

/// The source of every draw that shapes the board: start colours, and the kinds and colours of new pieces. With a
/// seed, the same moves give the same game; without one it draws from the engine's generator.
/// Every range includes both ends and takes them in either order.
class ElementRandom {
public:
    static ElementRandom* getInstance();

    /// A seed of 0 or less means none. Only its low 32 bits count.
    void resetRandomSeed(std::int64_t seed);
    std::int64_t getRandomSeed() const { return randomSeed_; }
    Random& source() { return seeded_ ? *seeded_ : Random::shared(); }

    int randomIntBetween(int a, int b) { return source().intBetween(a, b); }
    int randomIntRange(int centre, int range) { return randomIntBetween(centre - range, centre + range); }
    int randomInt(int limit) { return randomIntBetween(0, limit); }

    float randomFloatBetween(float a, float b) { return source().floatBetween(a, b); }
    float randomFloatRange(float centre, float range) { return randomFloatBetween(centre - range, centre + range); }
    float randomFloat(float limit) { return randomFloatBetween(0, limit); }
    float random0_1() { return randomFloat(1); }
    float randomPercent() { return randomFloat(100); }
    bool randomBool() { return random0_1() >= 0.5f; }

private:
    std::optional<Random> seeded_;
    std::int64_t randomSeed_ = 0;
};

}  // namespace plumvale
