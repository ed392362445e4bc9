#pragma once

#include "pack/art/Catalogue.h"

namespace pack {

// In font sizes. A font's letters are drawn centred with plenty of room, and then cut down to their ink.
constexpr double kLineHeight = 1.3;
constexpr double kLetterHeight = 2.2;
constexpr double kLetterMargin = 0.8;

/// The description in the BMFont text form, and its one page.
Outputs makeBitmapFont(const Artwork& font, const Definition& definition, const Settings& settings);

}  // namespace pack
