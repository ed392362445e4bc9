#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plumvale {

/// Opened from the gallery's entry, or from the map's button of that class; `before` readies its feature and `reach`
/// puts the open dialog into its state, with the taps of a player where it takes them. `expect` fails where what the
/// dialog shows, once settled, is not the state that `place` names, so that no state is judged that was not reached.
struct DialogState {
    std::string place;
    int entry = 0;
    const char* mapButton = nullptr;
    std::function<void()> before;
    std::function<void()> reach;
    /// The level at which the map shows it, for a player who climbs to it; the tour's own for 0.
    int level = 0;
    std::function<void()> expect;
};

/// The star chest's dialogs as its button on the map opens them, in the order in which they must be visited: a video
/// watched in one leaves its coins owed to the next.
std::vector<DialogState> starChestStates();

}  // namespace plumvale
