#pragma once

namespace plumvale {

/// Makes each static Java call that the game knows, once, through the class that wraps it. The configuration must be
/// loaded. Some calls follow only on a query's "yes".
void makeEveryJavaCall();

}  // namespace plumvale
