#pragma once

#include <vector>

namespace plumvale {

/// Deals things out among shares so that each share costs about as much as the others: the costliest first, each to
/// the share that has cost least so far, the first of those on a tie. Gives each thing's share, in the things' order.
std::vector<int> dealtByCost(const std::vector<long long>& costs, int shares);

}  // namespace plumvale
