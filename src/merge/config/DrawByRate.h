#pragma once

#include <vector>

#include "level/rules/Weights.h"

namespace plumvale {

/// One of the entries, each as likely as its `getRate()`. Null when none has any weight.
template <class Entry>
Entry* drawByRate(const std::vector<Retained<Entry>>& entries) {
    std::map<std::size_t, int> rates;
    for (std::size_t index = 0; index < entries.size(); ++index) rates[index] = entries[index]->getRate();
    const std::size_t drawn = drawByWeight(rates, Random::shared(), entries.size());
    return drawn < entries.size() ? entries[drawn].get() : nullptr;
}

}  // namespace plumvale
