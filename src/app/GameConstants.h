#pragma once

namespace plumvale {

/// The last main level.
constexpr int kMaxLevelID = 3050;

/// Seconds to regain one life.
constexpr float kLifeRefillTime = 1800;
constexpr int kLifeRefillCostCoins = 900;

}  // namespace plumvale
