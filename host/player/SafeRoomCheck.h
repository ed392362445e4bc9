#pragma once

#include <vector>

#include "host/player/FitCheck.h"

namespace player {

/// What a player reads or taps, where it shows in the world: a text's glyphs, or a button's touch box.
struct Target {
    const engine::Node* node;
    engine::Rect box;
    /// How far, in world points, the list that holds it can still scroll it up and down before it springs back: a
    /// list rests at its ends, and what stays in the inset at the end that lifts it out the furthest is read there.
    float canRise = 0;
    float canFall = 0;
};

/// Finds the texts and buttons that stand, at rest, in the room that the phone's cutout takes from the top of the
/// screen or its home bar from the bottom, by any amount beyond a float's rounding, at the end of its list that takes
/// it the furthest from each. On a screen without insets the safe room is the whole screen, and nothing stands outside
/// it but what is off the screen, which is judged as such.
void checkSafeRoom(const std::vector<Target>& texts, const std::vector<Target>& buttons,
                   std::vector<Misplacement>& found);

}  // namespace player
