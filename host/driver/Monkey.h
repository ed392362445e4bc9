#pragma once

#include <string_view>

namespace host {

/// Random taps, drags, pinches, typing, back keys, trips to the background and jumps of the clock for that long, or
/// until the game ends.
void playLikeAMonkey(double seconds);

/// Whether the player is where play goes on: in a hub or a level that takes input, with no dialog up.
bool isHome();
/// Presses back and taps close buttons, lone buttons, a tutorial's button and dialogs without any until `isHome`, for
/// that long at most. False when it never is.
bool goHome(double seconds);
/// Leaves, as `goHome` does, every dialog that stands in front of a visible node with that class, and waits for one
/// to come, for that long at most: until one is in the dialog in front, or with no dialog up until `isHome`. False
/// when none is in front by then.
bool makeWayTo(std::string_view what, double seconds);

}  // namespace host
