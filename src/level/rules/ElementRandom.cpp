/*
 * Gives out the one shared instance and replaces its seeded generator, which restarts the sequence
 * of draws.
 */
#include "level/rules/ElementRandom.h"

namespace plumvale {

ElementRandom* ElementRandom::getInstance() {
    static ElementRandom instance;
    return &instance;
}

void ElementRandom::resetRandomSeed(std::int64_t seed) {
    randomSeed_ = seed;
    seeded_.reset();
    if (seed > 0) seeded_.emplace(static_cast<std::uint32_t>(seed));
}

}  // namespace plumvale
