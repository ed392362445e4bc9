#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"
#include "host/player/PictureInk.h"

namespace player {

/// The room, in points, that a button keeps between its text's glyphs and an icon beside them, and a picture beside
/// any other text between its ink and theirs.
inline constexpr float kIconClearance = 2;

/// Finds the badges that lie on the glyphs of a text, diacritics included, and the icons of a button that come closer
/// to its text's glyphs than a gap. The labels of a row, such as a countdown's numbers and units, are one text.
void checkMarksClear(const engine::Node& board, const std::vector<const engine::Label*>& labels,
                     std::vector<Misplacement>& found);

/// Each glyph's box in the world.
std::vector<engine::Rect> glyphsInWorld(const engine::Label& label);

/// Whether a text is set on a picture: the picture holds the middle of its glyphs, or of half of them at least.
bool isSetOn(const engine::Rect& picture, const std::vector<engine::Rect>& glyphs);

/// Whether a picture stands beside a text in the text's line, as an icon beside a button's text or a clock beside its
/// countdown, rather than being what the text is set on, or above or below the line, a picture that the text captions
/// as on a hub's button.
bool standsBeside(const engine::Rect& picture, const std::vector<engine::Rect>& glyphs);

/// Whether a picture that stands beside a text in its line, as an icon before a line of a dialog, comes closer to its
/// glyphs' ink than the icons' gap without meeting it, which the rule of texts on pictures judges. A badge, its words
/// and a bar that stretches under the text are judged otherwise.
bool comesNearBeside(const engine::Label& label, const engine::Node& picture, const InkReader& ink);

/// The button that holds the node, or null.
const engine::Node* buttonOf(const engine::Node& node);
/// Whether the node stands on a badge's lettering, as a word on a badge over a button's end.
bool isInLettering(const engine::Node& node);

/// Whether the node is a badge or a part of one, whose place the badge's rule judges.
bool isInBadge(const engine::Node& node);

}  // namespace player
