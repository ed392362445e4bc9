#include "host/window/WindowSize.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace host {

PixelSize windowSizeFor(std::optional<PixelSize> frame, std::optional<PixelSize> room) {
    constexpr PixelSize kFullSize{720, 1280};
    // Of the desktop's room: the rest is for the window's bar and frame, which the room does not leave out.
    constexpr float kShareOfRoom = 0.9f;
    const PixelSize wanted = frame.value_or(kFullSize);
    if (!room || wanted.width <= 0 || wanted.height <= 0) return wanted;
    const float scale =
        std::min({1.f, kShareOfRoom * room->width / wanted.width, kShareOfRoom * room->height / wanted.height});
    if (scale >= 1) return wanted;
    return {static_cast<int>(std::lround(wanted.width * scale)), static_cast<int>(std::lround(wanted.height * scale))};
}

}  // namespace host
