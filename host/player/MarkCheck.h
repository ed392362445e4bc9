#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the badges that lie on the glyphs of a text, diacritics included, and the icons of a button that come closer
/// to its text's glyphs than a gap. The labels of a row, such as a countdown's numbers and units, are one text.
void checkMarksClear(const engine::Node& board, const std::vector<const engine::Label*>& labels,
                     std::vector<Misplacement>& found);

/// Whether the node is a badge or a part of one, whose place the badge's rule judges.
bool isInBadge(const engine::Node& node);

}  // namespace player
