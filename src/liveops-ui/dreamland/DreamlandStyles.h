#pragma once

#include "ui/text/LabelStyle.h"

namespace plumvale {

/// Gold on an orange rim: the titles of the ladder's own dialogs. Give them their sizes.
inline constexpr LabelStyle kDreamlandTitleStyle{
    .color = {255, 216, 0}, .outline = {{230, 89, 40}, 4}, .shadow = {{230, 89, 40}, 0, -4}, .fitWidth = 940};

/// Pale yellow on plum, under those titles.
inline constexpr LabelStyle kDreamlandInfoStyle{
    .size = {65, {{lang::Cjk, 60}, {lang::Th, 70}}},
    .color = {255, 239, 133},
    .outline = {{163, 24, 89}, 4},
    .wrapWidth = 1150,
    .lineSpacing = -10,
};

}  // namespace plumvale
