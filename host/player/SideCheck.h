#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the plates stretched past their pictures to hold a text, such as the pill under a button's countdown, that
/// come to the screen's left or right side or run past it, and the texts on no such plate whose glyphs come as close;
/// a text is set in letters or, as a clock's digits, in pictures.
/// Both are judged where a button rests, apart from its breathing and wobble. A plate that spans most of the screen is
/// a bar or ribbon drawn to its sides; what scrolls far or flies across passes the sides by design. `pictures` are in
/// drawing order.
void checkScreenSides(const std::vector<const engine::Label*>& labels, const std::vector<const engine::Node*>& pictures,
                      std::vector<Misplacement>& found);

}  // namespace player
