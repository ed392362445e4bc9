#pragma once

namespace host {

/// Random taps, drags, pinches, typing, back keys, trips to the background, jumps of the clock and steps of tutorials
/// for that long, or until the game ends.
void playLikeAMonkey(double seconds);

/// Whether the player is where play goes on: in a hub or a level that takes input, with no dialog or tutorial up.
bool isHome();
/// Presses back, taps close buttons and goes through tutorials until `isHome`, for that long at most. False when it
/// never is.
bool goHome(double seconds);

}  // namespace host
