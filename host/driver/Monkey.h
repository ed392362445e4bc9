#pragma once

namespace host {

/// Random taps, drags, pinches, typing, back keys, trips to the background and jumps of the clock for that long, or
/// until the game ends.
void playLikeAMonkey(double seconds);

/// Whether the player is where play goes on: in a hub or a level that takes input, with no dialog up.
bool isHome();
/// Presses back and taps close buttons until `isHome`, for that long at most. False when it never is.
bool goHome(double seconds);

}  // namespace host
