#pragma once

namespace plumvale {

class NetworkManager {
public:
    /// The Java side watches the network from its own start, so there is nothing to set up.
    static void init() {}
    static bool isNetworkAvailable();
};

}  // namespace plumvale
