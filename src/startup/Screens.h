#pragma once

namespace plumvale {

/// Fills the seams through which a screen reaches those of later layers: the routes, the hub's entries, the level's
/// extras and the purchase result.
void connectScreens();

}  // namespace plumvale
