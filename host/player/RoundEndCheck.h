#pragma once

#include "engine/text/Label.h"
#include "host/player/PictureInk.h"

namespace player {

/// How far, in points across, the ink of a text set on a plate reaches off the plate's ink, read at the top and the
/// foot of each column of its glyphs, as the first and last letters of a word as wide as its pill stand past the pill's
/// rounded ends, which its box still holds. Zero where it keeps on, and for a picture that is no plate for it, whose
/// ink does not run on under nearly all of the text's middle line, as an item under its count.
float inkPastPlate(const engine::Label& label, const InkReader& plate);

}  // namespace player
