#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace player {

/// A picture on show, named as every picture set names it, and its size on the screen in points along its own sides.
struct ShownPicture {
    std::string name;
    engine::Size points;
};

/// Each picture on show, in drawing order. A picture stands at one size at every picture set: the package draws it
/// with more pixels for a denser set, and the code scales only what the sets share.
std::vector<ShownPicture> shownPictures();

/// A line for each picture that the one look shows at another size than the other, as one of them names it, or where
/// it shows a different number of times: empty where each stands at the same size, to a point's rounding.
std::string picturesSizedApart(const std::vector<ShownPicture>& one, const std::vector<ShownPicture>& other);

}  // namespace player
