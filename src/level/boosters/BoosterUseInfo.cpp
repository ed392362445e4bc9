/*
 * Keeps the chosen boosters sorted by type on every insertion; null is ignored and equal types
 * stay in the order they were added.
 */
#include "level/boosters/BoosterUseInfo.h"

#include <algorithm>

namespace plumvale {

void BoosterUseInfo::addPreBooster(PreBooster* booster) {
    if (!booster) return;
    preBoosters_.push_back(booster);
    std::ranges::stable_sort(preBoosters_, {}, [](const PreBooster* chosen) { return chosen->getBoosterType(); });
}

}  // namespace plumvale
