/*
 * Sorts indices, not costs, so that each share lands at its thing's own place.
 */
#include "robust/DealtByCost.h"

#include <algorithm>
#include <numeric>

namespace plumvale {

// Costs 5, 3, 4 in two shares: 5 goes to share 0, 4 to 1, then 3 to 1, as 4 < 5: {0, 1, 1}.
std::vector<int> dealtByCost(const std::vector<long long>& costs, int shares) {
    std::vector<std::size_t> byCost(costs.size());
    std::iota(byCost.begin(), byCost.end(), std::size_t{0});
    std::ranges::stable_sort(byCost, [&](std::size_t a, std::size_t b) { return costs[a] > costs[b]; });
    std::vector<long long> sofar(shares, 0);
    std::vector<int> dealt(costs.size());
    for (const std::size_t thing : byCost) {
        const auto cheapest = std::ranges::min_element(sofar);
        *cheapest += costs[thing];
        dealt[thing] = static_cast<int>(cheapest - sofar.begin());
    }
    return dealt;
}

}  // namespace plumvale
