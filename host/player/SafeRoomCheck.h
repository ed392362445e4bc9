#pragma once

#include <vector>

#include "host/player/FitCheck.h"

namespace player {

/// What a player reads or taps, where it shows in the world: a text's glyphs, or a button's touch box.
struct Target {
    const engine::Node* node;
    engine::Rect box;
};

/// Finds the texts and buttons that stand, at rest, in the room that the phone's cutout takes from the top of the
/// screen or its home bar from the bottom, by any amount beyond a float's rounding. On a screen without insets the safe
/// room is the whole screen, and nothing stands outside it but what is off the screen, which is judged as such.
void checkSafeRoom(const std::vector<Target>& texts, const std::vector<Target>& buttons,
                   std::vector<Misplacement>& found);

}  // namespace player
