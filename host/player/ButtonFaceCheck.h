#pragma once

#include <span>
#include <vector>

#include "host/player/FitCheck.h"
#include "host/player/PlateCheck.h"

namespace player {

/// Finds a button's own words that come near what the picture of the button that they are set on draws off its face:
/// a figure, as a ticket drawn at the end of a pill, or the pill's rim. The face is the plain fill that the word is
/// meant for, read in the picture's pixels from the colour under most of the word's ink, with the shading that runs
/// smoothly from it, as a pill's gloss and its lower lip; what an edge parts from it is no face, and what is drawn over
/// it hides it. `pictures` are all that the board draws, in drawing order.
void checkButtonFaces(const std::vector<LaidText>& texts, std::span<const engine::Node* const> pictures,
                      std::vector<Misplacement>& found);

}  // namespace player
