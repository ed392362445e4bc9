#pragma once

#include <string_view>

namespace plumvale {

/// Where the package says which of its pictures paint a plate that a text may fill, such as a ribbon or a pill, and
/// where that plate's face lies. A line a picture: its frame or file name, then a tab before each face, written as
/// its left and bottom edges, width and height, each a share of the picture's side from its lower left corner.
inline constexpr std::string_view kFaceTable = "Art/Faces.txt";

}  // namespace plumvale
