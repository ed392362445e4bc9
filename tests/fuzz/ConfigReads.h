#pragma once

namespace plumvale {
class DataConfig;
}

namespace plumvale::fuzz {

/// Asks the configuration for everything that its tables hold, as the screens do. False if a product is missing from
/// the store's list.
bool readEverything(DataConfig& config);

}  // namespace plumvale::fuzz
