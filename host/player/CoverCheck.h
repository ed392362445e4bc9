#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds what a tutorial or a dialog puts over the play that it speaks of: a tutorial's text, with the dog beside it,
/// over the goals and moves of the level, the cells that its step lights or the order cards of the merge board, the
/// tutorial's skip button over the board's cells, and a dialog's own counter over the goals and moves of the level that
/// it interrupts. The board is the dialog or screen in front.
void checkCoverOfPlay(const engine::Node& board, std::vector<Misplacement>& found);

/// Of a button that takes a tap anywhere but shows something, as the bonus time's invitation to skip, the box of what
/// it shows, in the world; none for any other button.
std::optional<engine::Rect> shownPartOfTapAnywhere(const engine::Node& button);

}  // namespace player
