#pragma once

namespace plumvale {

inline constexpr const char* kProductName = "Plumvale";

/// What a host calls on the engine thread, once the view, the files and the device are set up. False ends the app.
/// A developer start leads to the developer menu in place of the game.
bool launchGame(bool developer = false);

}  // namespace plumvale
