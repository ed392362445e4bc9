#pragma once

#include <optional>

#include "engine/graphics/Image.h"

namespace host {

/// The window for a frame of that size, in its shape and as large as the desktop's room comfortably holds it, with
/// room left for the window's own bar; the full 9:16 frame where none is asked for. The frame itself stays what was
/// asked (`deviceFrameFor`), and the window shows it scaled.
engine::PixelSize windowSizeFor(std::optional<engine::PixelSize> frame, std::optional<engine::PixelSize> room);

}  // namespace host
