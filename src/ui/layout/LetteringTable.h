#pragma once

#include <string_view>

namespace plumvale {

// Where the package says which texts of the game its pictures letter, and how large. A line a text: the picture's
// frame or file name, then a tab before its font size and the size that English is set at in the same box, each a
// share of the picture's height, and a tab before each of its lines.

/// The pictures and the frames of sheets.
inline constexpr std::string_view kPictureLettering = "Lettering/Pictures.txt";

}  // namespace plumvale
