#pragma once

#include <functional>
#include <iterator>

#include "core/values/VTRandom.h"

namespace plumvale {

/// One of the candidates, each as likely as its weight. Gives the range's end, and costs no draw, when the weights add
/// up to nothing.
template <class Range, class WeightOf>
auto drawWeighted(Range& candidates, WeightOf weightOf) {
    int total = 0;
    for (const auto& candidate : candidates) total += std::invoke(weightOf, candidate);
    if (total <= 0) return std::end(candidates);

    auto drawn = std::begin(candidates);
    int roll = VTRandom::randomIntBetween(1, total);
    while ((roll -= std::invoke(weightOf, *drawn)) > 0) ++drawn;
    return drawn;
}

/// Removes one element, each as likely as the others, from a vector that is not empty.
template <class Vector>
auto takeRandom(Vector& elements) {
    const auto position = elements.begin() + VTRandom::randomInt(static_cast<int>(elements.size()) - 1);
    auto taken = std::move(*position);
    elements.erase(position);
    return taken;
}

}  // namespace plumvale
