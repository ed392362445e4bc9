#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace plumvale {

/// The windows a pixel shorter and taller than 720 x 1280 that desktops gave (1366 x 768, 1536 x 864), at which a
/// layout must look as it does at 9:16.
inline constexpr engine::Size kPixelOffWindows[] = {{720, 1278.97f}, {720, 1281.8f}};

/// What a layout shows at 720 x 1280 and at each window a pixel off it, as `showAt` fits the game to the window and
/// puts the layout on a fresh screen, settled: a line for each label or picture that moves further, from both the
/// screen's top and its foot, than the screen's height changes, or whose size changes by more than a point and 1 %.
/// Empty where none does.
std::string changesAtPixelOffWindows(const std::function<void(engine::Size window)>& showAt);

}  // namespace plumvale
