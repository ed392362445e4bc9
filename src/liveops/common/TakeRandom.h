#pragma once

#include <utility>
#include <vector>

#include "engine/system/Random.h"

namespace plumvale {

/// Removes one element, each as likely as the others, from a list that is not empty.
template <class T>
T takeRandom(std::vector<T>& elements) {
    const auto position = elements.begin() + engine::Random::shared().index(elements.size());
    T taken = std::move(*position);
    elements.erase(position);
    return taken;
}

}  // namespace plumvale
