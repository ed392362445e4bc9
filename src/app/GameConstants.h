#pragma once

namespace plumvale {

/// The last main level.
constexpr int kMaxLevelID = 3050;
/// The last section of the level map.
constexpr int kMaxScctionID = 22;

/// Seconds to regain one life.
constexpr float kLifeRefillTime = 1800;
constexpr int kLifeRefillCostCoins = 900;

}  // namespace plumvale
