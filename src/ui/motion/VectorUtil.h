#pragma once

#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "engine/system/Random.h"

namespace plumvale {

class VectorUtil {
public:
    /// Draws from the shared generator, so a level's seed does not decide the order.
    template <class T>
    static void shuffleVector_Fisher_Yates(std::vector<T>& items) {
        const int last = static_cast<int>(items.size()) - 1;
        for (int i = 0; i < last; ++i) std::swap(items[i], items[Random::shared().intBetween(i, last)]);
    }
};

}  // namespace plumvale
