#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// A text of the game that the package letters into a picture, such as a holiday sale's title: what it says and how
/// large it is set there, in the picture's own points, beside the size that English is set at in the same box. The
/// layout check judges it as it judges a text on a ribbon.
struct Lettering {
    std::vector<std::string> lines;
    float em = 0;
    float englishEm = 0;
};

/// What the picture or frame that the node shows letters, as the package says; none for a node that is no picture.
std::vector<Lettering> letteringOf(const Node& picture);

}  // namespace plumvale
