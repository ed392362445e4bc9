#pragma once

namespace host {

/// Random taps, drags, pinches, typing and back keys for that long, or until the game ends.
void playLikeAMonkey(double seconds);

}  // namespace host
