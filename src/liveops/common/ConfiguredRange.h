#pragma once

#include <algorithm>
#include <vector>

#include "core/values/Counts.h"

namespace plumvale {

/// The least and the most that the configured rows of one place give, such as the medals that a box asks: what a
/// saved copy of one of them may hold. Without a row, as in a package that lacks the place's table, any count, so that
/// a broken package costs no progress.
struct ConfiguredRange {
    int least = 0;
    int most = kMostCount;

    static ConfiguredRange of(const std::vector<int>& values) {
        if (values.empty()) return {};
        const auto [least, most] = std::ranges::minmax(values);
        return {least, most};
    }
};

}  // namespace plumvale
