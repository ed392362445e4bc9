/*
 * Wraps a Mersenne Twister behind plain draws of integers and floats. Every draw goes through
 * next(), so the sequence depends just on the seed and on the order of the calls.
 */
#include "engine/system/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

namespace engine {

struct Random::Generator : std::mt19937 {};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>()) {
    generator_->seed(seed);
}

Random::~Random() = default;

Random& Random::shared() {
    static Random instance(std::random_device{}());
    return instance;
}

void Random::seed(std::uint32_t seed) {
    generator_->seed(seed);
}

std::uint32_t Random::next() {
    return static_cast<std::uint32_t>((*generator_)());
}

float Random::unit() {
    // Outputs from 2^32 - 128 upwards round to 2^32 as a float, which is how 1 itself can come
    // out.
    return static_cast<float>(next()) * 0x1p-32f;
}

// Seeded levels depend on exactly this mapping: keep the low bits that cover the range, and draw again when beyond it.
int Random::intBetween(int a, int b) {
    const auto [low, high] = std::minmax(a, b);
    const auto span = static_cast<std::uint32_t>(std::int64_t{high} - low);
    if (span == 0) return low;

    // For bounds 3 and 8 the span is 5 and the mask 7, so offsets 6 and 7 are drawn again.
    const std::uint32_t mask = ~std::uint32_t{0} >> std::countl_zero(span);
    std::uint32_t offset = next() & mask;
    while (offset > span) offset = next() & mask;
    return static_cast<int>(std::int64_t{low} + offset);
}

float Random::floatBetween(float a, float b) {
    const auto [low, high] = std::minmax(a, b);
    return low == high ? low : std::min(high, std::fma(high - low, unit(), low));
}

}  // namespace engine
