#include "ui/layout/PlateFit.h"

#include <algorithm>

#include "ui/layout/PictureFaces.h"

namespace plumvale {

Size plateSizeFor(const Node& plate, Size own, Size text) {
    // The faces are shares of the picture's sides, which stretch with it.
    const Size size = plate.getContentSize();
    const std::vector<Rect> faces = facesOf(plate);
    const Size share = faces.empty() || size.width <= 0 || size.height <= 0
                           ? Size(1, 1)
                           : Size(faces[0].size.width / size.width, faces[0].size.height / size.height);
    return {std::max(own.width, text.width / share.width), std::max(own.height, text.height / share.height)};
}

}  // namespace plumvale
