#pragma once

#include <string>
#include <string_view>

namespace plumvale {

// Where the package says which of its pictures paint a plate that a text may fill, such as a ribbon or a pill, and
// where that plate's face lies. A line a picture: its frame or file name, then a tab before each face, written as its
// left and bottom edges, width and height, each a share of the picture's side from its lower left corner.

/// The pictures and the frames of sheets.
inline constexpr std::string_view kPictureFaces = "Faces/Pictures.txt";

/// The parts of a skeleton, where it has any with a face.
inline std::string partFacesOf(std::string_view skeleton) {
    return "Faces/" + std::string(skeleton) + ".txt";
}

}  // namespace plumvale
