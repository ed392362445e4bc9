#pragma once

namespace bench {

class Frames;

/// The median frame of what a phone draws at least, a background and three layers of 81 quads as the tiles, pieces
/// and covers of a full board would be, drawn on top of whatever runs. The frames of a screen are measured against it.
double bareQuadsFrameSeconds(Frames& frames);

}  // namespace bench
